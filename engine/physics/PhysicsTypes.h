// The small value types of the physics API: force modes, body constraints, collision detection modes,
// how queries treat triggers, and how two materials combine.
#pragma once

#include "engine/data/EnumNames.h"

namespace engine {

// How AddForce and its kin change the body's motion.
enum class ForceMode {
    Force = 0,           // continuous, mass counts: dv = F / m * dt
    Impulse = 1,         // instant, mass counts: dv = F / m
    VelocityChange = 2,  // instant, mass ignored: dv = F
    Acceleration = 5,    // continuous, mass ignored: dv = F * dt
};

// Axes of a body that physics may not move (world axes), as flags.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

// Names of the single flags and their usual sets; other combinations are numbers in data.
EnumNames<RigidbodyConstraints> DescribeEnum(RigidbodyConstraints);

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) &
                                             static_cast<int>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class CollisionDetectionMode {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};
EnumNames<CollisionDetectionMode> DescribeEnum(CollisionDetectionMode);

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction {
    UseGlobal = 0,
    Ignore = 1,
    Collide = 2,
};

// How the friction or bounciness of two touching materials combine. When the two differ, the one listed
// later wins: Average < Minimum < Multiply < Maximum.
enum class PhysicMaterialCombine {
    Average = 0,
    Minimum = 2,
    Multiply = 1,
    Maximum = 3,
};
EnumNames<PhysicMaterialCombine> DescribeEnum(PhysicMaterialCombine);

}  // namespace engine
