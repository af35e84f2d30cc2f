#include "game/core/collectables/CollectableItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

void CollectableItem::Describe(engine::TypeBuilder<CollectableItem>& t) {
    engine::Field(t, "autoDestroyTime", &CollectableItem::autoDestroyTime);
    engine::Field(t, "nameID", &CollectableItem::nameID);
}

void CollectableItem::OnEnable() {
    // The life counts from the first enabling only.
    if (autoDestroyTime > 0.0f && !m_Timer.Running())
        m_Timer.Run(autoDestroyTime);
}

void CollectableItem::Update() {
    if (autoDestroyTime > 0.0f && m_Timer.Done()) {
        gameObject()->SetActive(false);
        engine::Object::Destroy(gameObject());
    }
}

void CollectableItem::Collect() {
    if (Collected.HasSubscribers())
        Collected.Raise(this);
}

}  // namespace game
