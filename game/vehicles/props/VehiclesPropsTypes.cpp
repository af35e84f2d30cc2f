/*
 * Makes both breakable props known to the type registry by requesting the type of each.
 */
#include "game/vehicles/props/VehiclesPropsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/props/BreakableItem.h"
#include "game/vehicles/props/BreakableItemInstantiate.h"

namespace game {

void RegisterVehiclesPropsTypes() {
    engine::TypeOf<BreakableItem>();
    engine::TypeOf<BreakableItemInstantiate>();
}

}  // namespace game
