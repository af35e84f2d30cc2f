#include "tools/lookgen/Stance.h"

#include <array>

namespace lookgen {

using engine::HumanBodyBones;
using engine::Vector3;

namespace {

template <typename T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

ArmStance MixArm(const ArmStance& a, const ArmStance& b, float t) {
    return {Lerp(a.down, b.down, t), Lerp(a.forward, b.forward, t), Lerp(a.twist, b.twist, t),
            Lerp(a.elbow, b.elbow, t)};
}

LegStance MixLeg(const LegStance& a, const LegStance& b, float t) {
    return {Lerp(a.forward, b.forward, t), Lerp(a.out, b.out, t), Lerp(a.knee, b.knee, t),
            Lerp(a.foot, b.foot, t)};
}

}  // namespace

// The rig stands along y with its face to +z; the left arm reaches along -x, the right along +x. Rotations
// apply about z first, then x, then y. A positive turn about x takes up to forward and down to back; about
// z, +x to up; about y, forward to +x.
std::vector<std::pair<HumanBodyBones, Vector3>> Stance::BoneAngles() const {
    auto arm = [](const ArmStance& a, float side) {
        // side -1 for the left arm, +1 for the right: lower about z, then swing about x.
        return std::pair{Vector3(-a.forward, 0, -side * a.down), Vector3(a.twist * side, -side * a.elbow, 0)};
    };
    auto leg = [](const LegStance& l, float side) {
        // The foot undoes the leg's pitch so the sole stays level, then points its toes.
        return std::array<Vector3, 3>{Vector3(-l.forward, 0, side * l.out), Vector3(l.knee, 0, 0),
                                      Vector3(l.forward - l.knee + l.foot, 0, 0)};
    };
    const auto [leftUpper, leftLower] = arm(leftArm, -1);
    const auto [rightUpper, rightLower] = arm(rightArm, 1);
    const auto left = leg(leftLeg, -1);
    const auto right = leg(rightLeg, 1);
    return {
        {HumanBodyBones::Hips, Vector3(body.x, body.y, -body.z)},
        {HumanBodyBones::Spine, Vector3(spine.x, spine.y, -spine.z)},
        {HumanBodyBones::Chest, Vector3(chest.x, chest.y, -chest.z)},
        {HumanBodyBones::Head, Vector3(head.x, head.y, -head.z)},
        {HumanBodyBones::LeftUpperArm, leftUpper},
        {HumanBodyBones::LeftLowerArm, leftLower},
        {HumanBodyBones::RightUpperArm, rightUpper},
        {HumanBodyBones::RightLowerArm, rightLower},
        {HumanBodyBones::LeftUpperLeg, left[0]},
        {HumanBodyBones::LeftLowerLeg, left[1]},
        {HumanBodyBones::LeftFoot, left[2]},
        {HumanBodyBones::RightUpperLeg, right[0]},
        {HumanBodyBones::RightLowerLeg, right[1]},
        {HumanBodyBones::RightFoot, right[2]},
    };
}

Stance Mix(const Stance& a, const Stance& b, float t) {
    Stance s;
    s.body = Lerp(a.body, b.body, t);
    s.drop = Lerp(a.drop, b.drop, t);
    s.shiftForward = Lerp(a.shiftForward, b.shiftForward, t);
    s.shiftRight = Lerp(a.shiftRight, b.shiftRight, t);
    s.spine = Lerp(a.spine, b.spine, t);
    s.chest = Lerp(a.chest, b.chest, t);
    s.head = Lerp(a.head, b.head, t);
    s.leftArm = MixArm(a.leftArm, b.leftArm, t);
    s.rightArm = MixArm(a.rightArm, b.rightArm, t);
    s.leftLeg = MixLeg(a.leftLeg, b.leftLeg, t);
    s.rightLeg = MixLeg(a.rightLeg, b.rightLeg, t);
    return s;
}

}  // namespace lookgen
