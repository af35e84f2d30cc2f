// SkeletonMappingItem: one bone of the skeleton mapping: the humanoid bone and the skeleton bone's
// rotation relative to the body's bone.
#pragma once

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

namespace game {

struct SkeletonMappingItem {
    engine::HumanBodyBones bone = engine::HumanBodyBones::Hips;
    engine::Quaternion difference = engine::Quaternion::identity;

    SkeletonMappingItem() = default;
    SkeletonMappingItem(engine::HumanBodyBones bone, const engine::Quaternion& difference)
        : bone(bone), difference(difference) {}

    static void Describe(engine::TypeBuilder<SkeletonMappingItem>& t);
};

}  // namespace game
