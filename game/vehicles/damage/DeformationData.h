// DeformationData: one deformable part of a vehicle with its collider's volume (the world bounds' x × y × z,
// measured once when the vehicle starts, when its colliders are in the world; 0 without a collider), its
// share of the vehicle's health damage.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class Collider;
class DeformablePart;
}  // namespace engine

namespace game {

class DeformationData {
public:
    explicit DeformationData(engine::DeformablePart* part);
    void MeasureVolume();

    int uid = 0;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::DeformablePart> part;
    float colliderVolume = 0.0f;
};

}  // namespace game
