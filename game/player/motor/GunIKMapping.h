// GunIKMapping: where the hands go on one kind of gun; GunIKMappingsScriptableObject: the catalogue of
// those placements that the shooting module reads when the selected gun changes.
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/player/weapons/GunType.h"

namespace game {

struct GunIKMapping {
    GunType gunType = GunType::Unknown;
    bool useLeftHandIKOffset = false;
    engine::Vector3 leftHandOffset;
    bool useRightHandIK = false;
    engine::Vector3 rightHandIKLocalPosition;
    // All zero in a record that matched nothing.
    engine::Quaternion rightHandIKLocalRotation{0.0f, 0.0f, 0.0f, 0.0f};

    GunIKMapping() = default;
    // With a target the right hand is placed at its local pose; without one it is left alone.
    GunIKMapping(GunType gunType, const engine::Transform* rightHandTarget);
};

class GunIKMappingsScriptableObject {
public:
    std::vector<GunIKMapping> mappings;

    // The first record of the gun type; without one the out record is all zero and the answer false.
    bool TryGetMapping(GunType gunType, GunIKMapping& mapping) const;
    // The position of the first record of the gun type, -1 when none.
    int GetIndex(GunType gunType) const;
};

}  // namespace game
