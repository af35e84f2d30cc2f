/*
 * Passes an entering collider through the enabled, once and tag checks, then makes the calls wired
 * in data.
 */
#include "game/core/world/TriggerEnterEvent.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"

namespace game {

void TriggerEnterEvent::Describe(engine::TypeBuilder<TriggerEnterEvent>& t) {
    engine::Field(t, "tagFilter", &TriggerEnterEvent::tagFilter);
    engine::Field(t, "once", &TriggerEnterEvent::once);
    engine::Field(t, "onEnter", &TriggerEnterEvent::onEnter);
}

void TriggerEnterEvent::OnTriggerEnter(engine::Collider* other) {
    // Contacts reach disabled scripts too.
    if (!enabled() || !other || (once && raised))
        return;
    if (!tagFilter.empty() && !other->gameObject()->CompareTag(tagFilter))
        return;
    // Set before the calls, so one that reads Raised or causes another entry already finds it
    // true.
    raised = true;
    onEnter.Invoke();
}

}  // namespace game
