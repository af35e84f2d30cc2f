// Stance: a humanoid's pose in words a reader can picture (how far an arm hangs down and swings forward,
// how much a knee bends, how the spine leans), turned into the bones' rotations relative to the rig's
// rest pose: standing straight with the arms stretched out sideways.
#pragma once

#include <utility>
#include <vector>

#include "engine/anim/HumanBodyBones.h"
#include "engine/math/Vector3.h"

namespace lookgen {

// Degrees throughout.
struct ArmStance {
    float down = 78.0f;    // from stretched out sideways (0) to hanging at the side (90)
    float forward = 0.0f;  // swing forward (negative: back)
    float twist = 0.0f;    // about the arm's own length
    float elbow = 10.0f;   // bend, the hand coming forward
};

struct LegStance {
    float forward = 0.0f;  // lift forward (negative: back)
    float out = 0.0f;      // spread sideways
    float knee = 0.0f;     // bend, the foot going back
    float foot = 0.0f;     // toes down (negative: up), on top of keeping the sole level
};

struct Stance {
    // The whole body about the hips: pitch forward, turn (yaw) and roll to the right, and the hips' drop
    // (metres down, negative: up) and shift (metres forward, right).
    engine::Vector3 body;
    float drop = 0.0f;
    float shiftForward = 0.0f;
    float shiftRight = 0.0f;
    // Spine and chest: lean forward, turn to the right, bend to the right.
    engine::Vector3 spine;
    engine::Vector3 chest;
    // Head: nod down, turn right, tilt right.
    engine::Vector3 head;
    ArmStance leftArm, rightArm;
    LegStance leftLeg, rightLeg;

    // Both sides at once.
    Stance& Arms(const ArmStance& a) {
        leftArm = rightArm = a;
        return *this;
    }
    Stance& Legs(const LegStance& l) {
        leftLeg = rightLeg = l;
        return *this;
    }

    // The bones' rotations as Euler angles (x, y, z in degrees, the data format's order) and the hips'
    // offset from their rest position.
    std::vector<std::pair<engine::HumanBodyBones, engine::Vector3>> BoneAngles() const;
    engine::Vector3 HipsOffset() const { return {shiftRight, -drop, shiftForward}; }
};

// The pose halfway (or by t) between two stances, every number in between.
Stance Mix(const Stance& a, const Stance& b, float t);

}  // namespace lookgen
