#include "game/vehicles/hub/VehicleComponents.h"

#include "engine/data/Field.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/HelicopterDriver.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/drivers/TankDriver.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

void VehicleComponents::Describe(engine::TypeBuilder<VehicleComponents>& t) {
    engine::Field(t, "type", &VehicleComponents::type);
    engine::Field(t, "cameraTarget", &VehicleComponents::cameraTarget);
    engine::Field(t, "cameraViewSetting", &VehicleComponents::cameraViewSetting);
    engine::Field(t, "health", &VehicleComponents::health);
}

AbstractVehicleDriver* VehicleComponents::KickOffCurrentDriver(bool relocateCharacter, bool relocateForward) {
    if (!driver)
        return nullptr;
    engine::GameObject* o = driver->gameObject();
    AbstractVehicleDriver* found = nullptr;
    switch (type) {
        case VehicleType::Car:
            found = GetComponentSafe<CarDriver>(o);
            break;
        case VehicleType::Bike:
            found = GetComponentSafe<BikeDriver>(o);
            break;
        case VehicleType::Helicopter:
            found = GetComponentSafe<HelicopterDriver>(o);
            break;
        case VehicleType::Bicycle:
            found = GetComponentSafe<BicycleDriver>(o);
            break;
        case VehicleType::Gyroboard:
            found = GetComponentSafe<GyroboardDriver>(o);
            break;
        case VehicleType::Skateboard:
            found = GetComponentSafe<SkateboardDriver>(o);
            break;
        case VehicleType::Mech:
            found = GetComponentSafe<MechDriver>(o);
            break;
        case VehicleType::Airplane:
            found = GetComponentSafe<AirplaneDriver>(o);
            break;
        default:
            found = GetComponentSafe<TankDriver>(o);
            break;
    }
    if (found)
        found->HandleKickOutOffVehicle(relocateCharacter, relocateForward);
    return found;
}

}  // namespace game
