// CameraAnchor: the point the orbit camera looks at, kept at its target's position plus an offset. When the
// target or the offset changes, the anchor keeps at most 1 m of the jump and glides over it at
// transitionSpeed, so the view does not snap; right after a respawn (and at the first change) it jumps.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

class PlayerRespawner;

class CameraAnchor : public engine::MonoBehaviour {
public:
    float transitionSpeed = 0.8f;

    engine::Transform* Target() const { return target.get(); }
    engine::Vector3 Offset() const { return offset; }
    // The part of the last change still to travel, at most 1 m long.
    engine::Vector3 RemainDistance() const { return remainDistance; }
    void Set(engine::Transform* newTarget, const engine::Vector3& newOffset);
    // At the target and offset at once, with nothing left to glide.
    void TeleportToTarget();

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<CameraAnchor>& t);

private:
    void Place();
    void OnAfterRespawn();

    // Runtime state
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    engine::Vector3 remainDistance;
    bool respawned = true;
    engine::Ref<PlayerRespawner> respawner;
};

}  // namespace game
