/*
 * Turns the collectable items below the objective into templates at initialization and works with
 * copies of them from then on. Each activation fills itemsToCollect with subscribed copies, each
 * pick-up shortens that list, and the objective finishes when it is empty. Deactivation destroys
 * the copies still lying around, so the next activation starts with a full set.
 */
#include "game/gameplay/objectives/ObjectiveCollect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/collectables/CollectableItem.h"

namespace game {

void ObjectiveCollect::OnInitialized() {
    prefabs.clear();
    for (CollectableItem* item : GetComponentsInChildren<CollectableItem>(true)) {
        prefabs.emplace_back(item);
        item->gameObject()->SetActive(true);
    }
}

void ObjectiveCollect::OnActivated() {
    itemsToCollect.clear();
    for (const auto& prefab : prefabs) {
        if (!prefab)
            continue;
        engine::Transform* at = prefab->transform();
        CollectableItem* copy =
            engine::Instantiate(prefab.get(), at->position(), at->rotation(), transform());
        if (!copy)
            continue;
        // The objective's copies wait to be picked up; they do not time out as loose pick-ups do.
        copy->autoDestroyTime = 0.0f;
        copy->Collected.Add(this, &ObjectiveCollect::OnCollected);
        // The template is switched off below after its first use, so on a later activation the
        // copy is switched on explicitly.
        copy->gameObject()->SetActive(true);
        itemsToCollect.emplace_back(copy);
        prefab->gameObject()->SetActive(false);
    }
}

void ObjectiveCollect::OnCollected(CollectableItem* item) {
    // References that have died are dropped along with the picked item; otherwise they would keep
    // the list from ever becoming empty.
    std::erase_if(itemsToCollect,
                  [item](const engine::Ref<CollectableItem>& c) { return !c || c.get() == item; });
    if (item) {
        item->Collected.Remove(this, &ObjectiveCollect::OnCollected);
        // A picked-up copy leaves the world: it cannot be picked up again.
        engine::Object::Destroy(item->gameObject());
    }
    if (itemsToCollect.empty() && IsActive())
        Finish();
}

void ObjectiveCollect::OnDeactivated() {
    for (auto it = itemsToCollect.rbegin(); it != itemsToCollect.rend(); ++it) {
        if (!*it)
            continue;
        (*it)->Collected.Remove(this, &ObjectiveCollect::OnCollected);
        engine::Object::Destroy((*it)->gameObject());
    }
    itemsToCollect.clear();
}

}  // namespace game
