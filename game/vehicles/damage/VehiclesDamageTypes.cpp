#include "game/vehicles/damage/VehiclesDamageTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/damage/WreckHelper.h"

namespace game {

void RegisterVehiclesDamageTypes() {
    engine::TypeOf<WreckHelper>();
}

}  // namespace game
