/*
 * Ties a deformable part to its id and collider at construction; the collider's volume is measured
 * separately, on request.
 */
#include "game/vehicles/damage/DeformationData.h"

#include "engine/core/GameObject.h"
#include "engine/deform/DeformablePart.h"
#include "engine/physics/Collider.h"

namespace game {

DeformationData::DeformationData(engine::DeformablePart* deformable) : part(deformable) {
    if (!deformable)
        return;
    uid = deformable->GetInstanceID();
    collider = deformable->GetComponent<engine::Collider>();
}

void DeformationData::MeasureVolume() {
    // The reset covers a missing collider; bounds of 2 x 1 x 0.5 give 1.
    colliderVolume = 0.0f;
    if (collider) {
        const engine::Vector3 size = collider->bounds().size();
        colliderVolume = size.x * size.y * size.z;
    }
}

}  // namespace game
