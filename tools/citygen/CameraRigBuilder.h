// CameraRigBuilder: the game's camera as the scenes carry it: the orbit rig ("CameraRig", its six motors
// and the look input) with the main camera under it ("Main Camera", tag "MainCamera"), which carries the
// camera manager and every camera behaviour, of which only the orbit camera is on, and the scope's
// first-person gun models.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace citygen {

// The rig at `position`, looking at `target`.
engine::GameObject* BuildCameraRig(const engine::Vector3& position, const engine::Vector3& target);

}  // namespace citygen
