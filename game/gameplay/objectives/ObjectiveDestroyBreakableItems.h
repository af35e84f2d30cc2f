// ObjectiveDestroyBreakableItems: the player must break a number of the breakable things below a
// container; the short text counts them.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class BreakableItem;

class ObjectiveDestroyBreakableItems : public GameplayObjective {
public:
    engine::Ref<engine::GameObject> targetsContainer;
    int amount = 0;

    ObjectiveDestroyBreakableItems() { items.reserve(128); }
    ObjectiveDestroyBreakableItems(const ObjectiveDestroyBreakableItems& other)
        : GameplayObjective(other), targetsContainer(other.targetsContainer), amount(other.amount) {
        items.reserve(128);
    }

    int Counter() const { return counter; }

    static void Describe(engine::TypeBuilder<ObjectiveDestroyBreakableItems>& t);

protected:
    void OnActivated() override;
    void OnDeactivated() override { Unsubscribe(); }
    void OnReset() override;

private:
    void OnBreaked(BreakableItem* item);
    void Unsubscribe();
    void RefreshText();

    // Runtime state
    std::vector<engine::Ref<BreakableItem>> items;
    int counter = 0;
};

}  // namespace game
