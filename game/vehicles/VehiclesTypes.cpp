#include "game/vehicles/VehiclesTypes.h"

#include "game/vehicles/damage/VehiclesDamageTypes.h"
#include "game/vehicles/drivers/VehiclesDriversTypes.h"
#include "game/vehicles/effects/VehiclesEffectsTypes.h"
#include "game/vehicles/hub/VehiclesHubTypes.h"
#include "game/vehicles/parking/VehiclesParkingTypes.h"
#include "game/vehicles/props/VehiclesPropsTypes.h"
#include "game/vehicles/street/VehiclesStreetTypes.h"

namespace game {

void RegisterVehiclesTypes() {
    RegisterVehiclesDamageTypes();
    RegisterVehiclesDriversTypes();
    RegisterVehiclesEffectsTypes();
    RegisterVehiclesHubTypes();
    RegisterVehiclesParkingTypes();
    RegisterVehiclesPropsTypes();
    RegisterVehiclesStreetTypes();
}

}  // namespace game
