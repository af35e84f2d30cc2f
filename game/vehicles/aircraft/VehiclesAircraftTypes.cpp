#include "game/vehicles/aircraft/VehiclesAircraftTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/aircraft/AirplaneManager.h"
#include "game/vehicles/aircraft/HelicopterManager.h"

namespace game {

void RegisterVehiclesAircraftTypes() {
    engine::TypeOf<HelicopterManager>();
    engine::TypeOf<AirplaneManager>();
}

}  // namespace game
