#include "engine/anim/HumanBodyBones.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, 55> kNames = {
    "Hips",
    "LeftUpperLeg",
    "RightUpperLeg",
    "LeftLowerLeg",
    "RightLowerLeg",
    "LeftFoot",
    "RightFoot",
    "Spine",
    "Chest",
    "Neck",
    "Head",
    "LeftShoulder",
    "RightShoulder",
    "LeftUpperArm",
    "RightUpperArm",
    "LeftLowerArm",
    "RightLowerArm",
    "LeftHand",
    "RightHand",
    "LeftToes",
    "RightToes",
    "LeftEye",
    "RightEye",
    "Jaw",
    "LeftThumbProximal",
    "LeftThumbIntermediate",
    "LeftThumbDistal",
    "LeftIndexProximal",
    "LeftIndexIntermediate",
    "LeftIndexDistal",
    "LeftMiddleProximal",
    "LeftMiddleIntermediate",
    "LeftMiddleDistal",
    "LeftRingProximal",
    "LeftRingIntermediate",
    "LeftRingDistal",
    "LeftLittleProximal",
    "LeftLittleIntermediate",
    "LeftLittleDistal",
    "RightThumbProximal",
    "RightThumbIntermediate",
    "RightThumbDistal",
    "RightIndexProximal",
    "RightIndexIntermediate",
    "RightIndexDistal",
    "RightMiddleProximal",
    "RightMiddleIntermediate",
    "RightMiddleDistal",
    "RightRingProximal",
    "RightRingIntermediate",
    "RightRingDistal",
    "RightLittleProximal",
    "RightLittleIntermediate",
    "RightLittleDistal",
    "UpperChest",
};
}  // namespace

std::string_view HumanBodyBonesName(HumanBodyBones bone) {
    auto index = static_cast<size_t>(bone);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<HumanBodyBones> HumanBodyBonesFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<HumanBodyBones>(i);
    return std::nullopt;
}

EnumNames<HumanBodyBones> DescribeEnum(HumanBodyBones) {
    EnumNames<HumanBodyBones> names;
    for (size_t i = 0; i < kNames.size(); ++i)
        names.emplace_back(static_cast<HumanBodyBones>(i), kNames[i]);
    return names;
}

}  // namespace engine
