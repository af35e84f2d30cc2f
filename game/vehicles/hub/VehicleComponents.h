// VehicleComponents: the hub on a drivable vehicle's root through which drivers, weapons and cameras find
// its parts. So far what the cameras read and who drives it; the handles, doors and seats come with the
// vehicles.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/vehicles/hub/CameraViewSetting.h"
#include "game/vehicles/hub/VehicleType.h"

namespace game {

class Health;
class AbstractVehicleDriver;

class VehicleComponents : public engine::MonoBehaviour {
public:
    VehicleType type = VehicleType::Car;
    // The point the vehicle cameras follow.
    engine::Ref<engine::Transform> cameraTarget;
    CameraViewSetting cameraViewSetting;
    // The vehicle's hit points.
    engine::Ref<Health> health;

    // Runtime state: the character seated at the wheel now.
    engine::Ref<engine::Transform> driver;

    // Throws the driver out through its driver component of this vehicle's kind; none when nobody drives
    // or the driver lacks that component (logged).
    AbstractVehicleDriver* KickOffCurrentDriver(bool relocateCharacter, bool relocateForward);

    static void Describe(engine::TypeBuilder<VehicleComponents>& t);
};

}  // namespace game
