// VehicleComponents: the hub on a drivable vehicle's root through which drivers, weapons and cameras find
// its parts. So far only what the cameras read; the kind, handles, doors and seats come with the vehicles.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/vehicles/CameraViewSetting.h"

namespace game {

class Health;

class VehicleComponents : public engine::MonoBehaviour {
public:
    // The point the vehicle cameras follow.
    engine::Ref<engine::Transform> cameraTarget;
    CameraViewSetting cameraViewSetting;
    // The vehicle's hit points.
    engine::Ref<Health> health;

    static void Describe(engine::TypeBuilder<VehicleComponents>& t);
};

}  // namespace game
