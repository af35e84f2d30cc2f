// ClimbRaycast: one sensing ray of the climb (and of the cars' navigation): cast from its transform along
// the transform's forward, at most once per delay seconds of physics time, remembering the last result.
#pragma once

#include "engine/core/ProjectSettings.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RaycastHit.h"

namespace game {

struct ClimbRaycast {
    static constexpr float NoHitDistance = 999.0f;

    engine::Ref<engine::Transform> transform;
    engine::LayerMask mask = ~0u;
    float distance = 1.0f;
    // Seconds of physics time between two casts.
    float delay = 0.0f;

    // keepOldValue: answer from the last cast without casting again (HitClimbable casts regardless).
    bool Hit(bool keepOldValue);
    // The ray hits a collider whose object lies on the climbable layer.
    bool HitClimbable(bool keepOldValue);
    // From the ray's origin to the hit point; NoHitDistance without a hit.
    float GetHitDistance(bool keepOldValue);
    // The last hit, without casting.
    const engine::RaycastHit& GetRaycastHit() const { return raycastHit; }
    // The last cast's result, without casting.
    bool LastHit() const { return hit; }

    // Casts now (when the transform exists).
    void Cast();

    static void Describe(engine::TypeBuilder<ClimbRaycast>& t);

    // Runtime state
    float lastCheckTime = -1.0f;
    bool hit = false;
    engine::RaycastHit raycastHit;
    float hitDistance = NoHitDistance;

private:
    void CastWhenDue();
};

}  // namespace game
