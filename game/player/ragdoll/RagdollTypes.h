// The ragdoll's states, the rig's hips axis that tells back from belly, and one limb body.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

enum class RagdollState { animated = 0, ragdolled = 1, blendToAnim = 2 };

// Which axis of the hips bone, as rigged, points out of the belly.
enum class HipsForwardDirection { Up = 0, Down = 1, Forward = 2 };

struct BodyPart {
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Rigidbody> rigidbody;
    // Where the limb lay when the ragdoll ended.
    engine::Vector3 storedPosition;
    engine::Quaternion storedRotation;
    // The rig's pose of the limb, relative to its parent. The animator poses no bones, so this is the
    // animated pose that the limbs blend back into.
    engine::Vector3 restLocalPosition;
    engine::Quaternion restLocalRotation;
};

}  // namespace game
