#include "game/vehicles/VehiclesTypes.h"

#include "game/vehicles/aircraft/VehiclesAircraftTypes.h"
#include "game/vehicles/airtraffic/VehiclesAirtrafficTypes.h"
#include "game/vehicles/damage/VehiclesDamageTypes.h"
#include "game/vehicles/drivers/VehiclesDriversTypes.h"
#include "game/vehicles/effects/VehiclesEffectsTypes.h"
#include "game/vehicles/hub/VehiclesHubTypes.h"
#include "game/vehicles/mech/VehiclesMechTypes.h"
#include "game/vehicles/motorbike/VehiclesMotorbikeTypes.h"
#include "game/vehicles/parking/VehiclesParkingTypes.h"
#include "game/vehicles/props/VehiclesPropsTypes.h"
#include "game/vehicles/skateboard/VehiclesSkateboardTypes.h"
#include "game/vehicles/street/VehiclesStreetTypes.h"
#include "game/vehicles/tank/VehiclesTankTypes.h"

namespace game {

void RegisterVehiclesTypes() {
    RegisterVehiclesAircraftTypes();
    RegisterVehiclesAirtrafficTypes();
    RegisterVehiclesDamageTypes();
    RegisterVehiclesDriversTypes();
    RegisterVehiclesEffectsTypes();
    RegisterVehiclesHubTypes();
    RegisterVehiclesMechTypes();
    RegisterVehiclesMotorbikeTypes();
    RegisterVehiclesParkingTypes();
    RegisterVehiclesPropsTypes();
    RegisterVehiclesSkateboardTypes();
    RegisterVehiclesStreetTypes();
    RegisterVehiclesTankTypes();
}

}  // namespace game
