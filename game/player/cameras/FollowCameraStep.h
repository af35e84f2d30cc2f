// The shared step of the helicopter and airplane cameras: position and forward direction each move toward
// the target's by a linear interpolation with factor t. Nothing without a target.
#pragma once

#include "engine/core/Transform.h"

namespace game {

inline void FollowCameraStep(engine::Transform& camera, const engine::Transform* target, float t) {
    if (!engine::IsAlive(target))
        return;
    camera.SetPosition(engine::Vector3::Lerp(camera.position(), target->position(), t));
    camera.SetForward(engine::Vector3::Lerp(camera.forward(), target->forward(), t));
}

}  // namespace game
