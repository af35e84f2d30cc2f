#include "game/vehicles/street/VehiclesStreetTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/street/MotorbikeControl.h"

namespace game {

void RegisterVehiclesStreetTypes() {
    engine::TypeOf<MotorbikeControl>();
}

}  // namespace game
