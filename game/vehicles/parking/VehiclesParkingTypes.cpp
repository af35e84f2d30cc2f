/*
 * Makes the parked-car spawner known to the type registry by requesting its type.
 */
#include "game/vehicles/parking/VehiclesParkingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/parking/EmptyCarSpawner.h"

namespace game {

void RegisterVehiclesParkingTypes() {
    engine::TypeOf<EmptyCarSpawner>();
}

}  // namespace game
