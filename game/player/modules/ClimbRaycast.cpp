/*
 * Caches the result of one ray so that repeated questions can share a cast. Hit, HitClimbable and
 * GetHitDistance go through CastWhenDue, which compares the physics clock with the last cast; Cast
 * then refreshes the flag, the contact and the distance together.
 */
#include "game/player/modules/ClimbRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/services/Layers.h"

namespace game {

void ClimbRaycast::Describe(engine::TypeBuilder<ClimbRaycast>& t) {
    engine::Field(t, "transform", &ClimbRaycast::transform);
    engine::Field(t, "delay", &ClimbRaycast::delay);
}

void ClimbRaycast::CastWhenDue() {
    // The strict comparison allows one cast per physics step even with a zero delay. The negative
    // start value forces the first cast: at time 0 with a delay of 2, 0 > -1 + 2 is false.
    if (engine::Time::fixedTime() > lastCheckTime + delay || lastCheckTime < 0.0f)
        Cast();
}

void ClimbRaycast::Cast() {
    if (!transform)
        return;
    lastCheckTime = engine::Time::fixedTime();
    const engine::Vector3 origin = transform->position();
    hit = engine::Physics::Raycast(origin, transform->forward(), raycastHit, distance,
                                   static_cast<int>(mask.value), engine::QueryTriggerInteraction::Ignore);
    hitDistance = hit ? engine::Vector3::Distance(origin, raycastHit.point()) : NoHitDistance;
    if (!hit)
        raycastHit = engine::RaycastHit();
}

bool ClimbRaycast::Hit(bool keepOldValue) {
    if (!keepOldValue)
        CastWhenDue();
    return hit;
}

bool ClimbRaycast::HitClimbable(bool keepOldValue) {
    (void)keepOldValue;
    CastWhenDue();
    engine::Collider* collider = hit ? raycastHit.collider() : nullptr;
    return collider && collider->gameObject()->layer() == Layers::Climbable;
}

float ClimbRaycast::GetHitDistance(bool keepOldValue) {
    if (!keepOldValue)
        CastWhenDue();
    return hitDistance;
}

}  // namespace game
