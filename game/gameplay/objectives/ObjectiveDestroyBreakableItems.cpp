/*
 * Subscribes to the breakable items under the container on activation and counts their break
 * events until the amount is reached. The items list is also the record of the subscriptions, so
 * it must be unsubscribed before it is cleared. The counter outlives a deactivation and goes back
 * to zero only in OnReset.
 */
#include "game/gameplay/objectives/ObjectiveDestroyBreakableItems.h"

#include "engine/core/Format.h"
#include "engine/data/Field.h"
#include "game/vehicles/props/BreakableItem.h"

namespace game {

void ObjectiveDestroyBreakableItems::Describe(engine::TypeBuilder<ObjectiveDestroyBreakableItems>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "targetsContainer", &ObjectiveDestroyBreakableItems::targetsContainer);
    engine::Field(t, "amount", &ObjectiveDestroyBreakableItems::amount);
}

void ObjectiveDestroyBreakableItems::OnActivated() {
    Unsubscribe();
    items.clear();
    if (targetsContainer) {
        for (BreakableItem* item : targetsContainer->GetComponentsInChildren<BreakableItem>(false)) {
            item->Breaked.Add(this, &ObjectiveDestroyBreakableItems::OnBreaked);
            items.emplace_back(item);
        }
    }
    RefreshText();
}

void ObjectiveDestroyBreakableItems::OnBreaked(BreakableItem* item) {
    if (!IsActive())
        return;
    // With an amount of 3, the third break raises the counter from 2 to 3 and finishes the
    // objective.
    ++counter;
    if (item)
        item->Breaked.Remove(this, &ObjectiveDestroyBreakableItems::OnBreaked);
    std::erase_if(items, [item](const engine::Ref<BreakableItem>& i) { return !i || i.get() == item; });
    RefreshText();
    if (counter >= amount)
        Finish();
}

void ObjectiveDestroyBreakableItems::RefreshText() {
    // Each refresh formats shortDescriptionOrg anew, because a text already filled in has no
    // places left for the next numbers.
    SetShortDescription(engine::Format(shortDescriptionOrg, counter, amount));
}

void ObjectiveDestroyBreakableItems::Unsubscribe() {
    for (const auto& item : items)
        if (item)
            item->Breaked.Remove(this, &ObjectiveDestroyBreakableItems::OnBreaked);
}

void ObjectiveDestroyBreakableItems::OnReset() {
    counter = 0;
    Unsubscribe();
    items.clear();
}

}  // namespace game
