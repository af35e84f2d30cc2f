#include "game/vehicles/tank/VehiclesTankTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/tank/TankManager.h"

namespace game {

void RegisterVehiclesTankTypes() {
    engine::TypeOf<TankManager>();
}

}  // namespace game
