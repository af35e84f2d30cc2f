#include "game/vehicles/mech/VehiclesMechTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/mech/MechManager.h"

namespace game {

void RegisterVehiclesMechTypes() {
    engine::TypeOf<MechManager>();
}

}  // namespace game
