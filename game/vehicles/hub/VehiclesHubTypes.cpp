/*
 * Asks the engine for the type of each hub class and drops the results, so the calls count only
 * for the registration they cause.
 */
#include "game/vehicles/hub/VehiclesHubTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/hub/DoorReservator.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"
#include "game/vehicles/hub/VehicleSensor.h"

namespace game {

// A further hub type needs its own line here before data files can name it.
void RegisterVehiclesHubTypes() {
    engine::TypeOf<VehiclePrefabId>();
    engine::TypeOf<VehiclePrefabsScriptableObject>();
    engine::TypeOf<VehicleComponents>();
    engine::TypeOf<VehicleSensor>();
    engine::TypeOf<VehicleHandleSensor>();
    engine::TypeOf<DoorReservator>();
}

}  // namespace game
