// VehicleAnimatorController: lets a vehicle's wheel meshes follow its physics wheels only while the main
// camera is within minimalDistance; farther away they keep the poses they had when the vehicle was made.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/traffic/car/IVehicleAnimator.h"

namespace game {

class VehicleAnimatorController : public engine::MonoBehaviour {
public:
    void Awake() override;
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<VehicleAnimatorController>& t);

    // Editor-set
    float minimalDistance = 20.0f;

private:
    IVehicleAnimator* vehicleAnimator = nullptr;
    engine::Ref<engine::GameObject> mainCamera;
};

}  // namespace game
