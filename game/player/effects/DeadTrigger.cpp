/*
 * Kills or removes what enters the trigger, judging by the tag of the collider's own object, not
 * of its parents.
 */
#include "game/player/effects/DeadTrigger.h"

#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "game/core/health/Health.h"
#include "game/core/services/Tags.h"

namespace game {

void DeadTrigger::Describe(engine::TypeBuilder<DeadTrigger>& t) {
    engine::Field(t, "destroy", &DeadTrigger::destroy);
}

void DeadTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other)
        return;
    engine::GameObject* target = other->gameObject();
    if (target->CompareTag(Tags::Player) || target->CompareTag(Tags::Enemy)) {
        if (auto* health = target->GetComponent<Health>())
            health->Kill(0);
        // Tagged characters leave here even without a Health, so the destroy flag never removes
        // them.
        return;
    }
    if (destroy)
        engine::Object::Destroy(target);
}

}  // namespace game
