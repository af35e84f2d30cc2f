// ObjectiveBuy: the player must buy or upgrade one shop article.
#pragma once

#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class AbstractShopItem;

class ObjectiveBuy : public GameplayObjective {
public:
    engine::Ref<AbstractShopItem> itemToBuy;

    ObjectiveBuy() = default;
    ObjectiveBuy(const ObjectiveBuy& other) : GameplayObjective(other), itemToBuy(other.itemToBuy) {}

    static void Describe(engine::TypeBuilder<ObjectiveBuy>& t);

protected:
    void OnActivated() override;
    void OnDeactivated() override { Unsubscribe(); }

private:
    void OnBought(AbstractShopItem* item);
    void Unsubscribe();
};

}  // namespace game
