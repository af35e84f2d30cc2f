/*
 * Builds a hand placement from a target transform and finds placements by gun type with a linear
 * search.
 */
#include "game/player/motor/GunIKMapping.h"

namespace game {

GunIKMapping::GunIKMapping(GunType gunType, const engine::Transform* rightHandTarget)
    : gunType(gunType), rightHandIKLocalRotation(engine::Quaternion::identity) {
    // The rotation is then identity, unlike the default record's zeros.
    if (!rightHandTarget)
        return;
    useRightHandIK = true;
    rightHandIKLocalPosition = rightHandTarget->localPosition();
    rightHandIKLocalRotation = rightHandTarget->localRotation();
}

bool GunIKMappingsScriptableObject::TryGetMapping(GunType gunType, GunIKMapping& mapping) const {
    const int index = GetIndex(gunType);
    // Written on a miss too, so the previous gun's placement cannot linger.
    mapping = index >= 0 ? mappings[static_cast<size_t>(index)] : GunIKMapping();
    return index >= 0;
}

int GunIKMappingsScriptableObject::GetIndex(GunType gunType) const {
    for (size_t i = 0; i < mappings.size(); ++i)
        if (mappings[i].gunType == gunType)
            return static_cast<int>(i);
    return -1;
}

}  // namespace game
