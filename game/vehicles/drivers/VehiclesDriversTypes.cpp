/*
 * Touches the type description of each driver class once, so that the registry knows them before
 * they are looked up by name.
 */
#include "game/vehicles/drivers/VehiclesDriversTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/HelicopterDriver.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/drivers/SeatedVehicleDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/drivers/StreetVehicleDriver.h"
#include "game/vehicles/drivers/TankDriver.h"

namespace game {

// The shared bases are listed ahead of the kinds whose Describe names them: SeatedVehicleDriver
// before the helicopter, tank and mech, StreetVehicleDriver before the gyroboard and skateboard. A
// new driver needs its include and a line here, after its base.
void RegisterVehiclesDriversTypes() {
    engine::TypeOf<AbstractVehicleDriver>();
    engine::TypeOf<SeatedVehicleDriver>();
    engine::TypeOf<CarDriver>();
    engine::TypeOf<StreetVehicleDriver>();
    engine::TypeOf<BikeDriver>();
    engine::TypeOf<BicycleDriver>();
    engine::TypeOf<GyroboardDriver>();
    engine::TypeOf<SkateboardDriver>();
    engine::TypeOf<HelicopterDriver>();
    engine::TypeOf<TankDriver>();
    engine::TypeOf<MechDriver>();
    engine::TypeOf<AirplaneDriver>();
}

}  // namespace game
