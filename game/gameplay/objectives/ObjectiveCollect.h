// ObjectiveCollect: the player must pick up every item of a set. The collectable items below the
// objective are templates: each activation lays out fresh copies where they stand, and the objective
// finishes when the last copy is picked up.
#pragma once

#include <vector>

#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class CollectableItem;

class ObjectiveCollect : public GameplayObjective {
public:
    ObjectiveCollect() { itemsToCollect.reserve(16); }
    ObjectiveCollect(const ObjectiveCollect& other) : GameplayObjective(other) { itemsToCollect.reserve(16); }

    const std::vector<engine::Ref<CollectableItem>>& ItemsToCollect() const { return itemsToCollect; }

    static void Describe(engine::TypeBuilder<ObjectiveCollect>& t) { t.Base<GameplayObjective>(); }

protected:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnCollected(CollectableItem* item);

    // Runtime state
    std::vector<engine::Ref<CollectableItem>> prefabs;
    std::vector<engine::Ref<CollectableItem>> itemsToCollect;
};

}  // namespace game
