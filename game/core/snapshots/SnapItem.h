// SnapItem: one recorded pose of one object: the snap index with the local position and rotation.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

struct SnapItem {
    int index = 0;
    engine::Vector3 position;
    engine::Quaternion rotation;

    static void Describe(engine::TypeBuilder<SnapItem>& t);
};

}  // namespace game
