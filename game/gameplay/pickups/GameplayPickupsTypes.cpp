/*
 * Makes the type registry entry for PickupSpot, the one type registered here.
 */
#include "game/gameplay/pickups/GameplayPickupsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/pickups/PickupSpot.h"

namespace game {

void RegisterGameplayPickupsTypes() {
    engine::TypeOf<PickupSpot>();
}

}  // namespace game
