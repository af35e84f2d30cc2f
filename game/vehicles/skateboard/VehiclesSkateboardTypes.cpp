/*
 * Calls TypeOf once for each component and data asset type of the skateboard group and discards
 * the results; the calls are made for the registration alone. The plain structs VertJumpData and
 * SkateboardRotationFix are not in the list.
 */
#include "game/vehicles/skateboard/VehiclesSkateboardTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/skateboard/AISkateboardController.h"
#include "game/vehicles/skateboard/PlayerSkateboardController.h"
#include "game/vehicles/skateboard/RampData.h"
#include "game/vehicles/skateboard/RampTracker.h"
#include "game/vehicles/skateboard/SkateboardAnimatorHandler.h"
#include "game/vehicles/skateboard/SkateboardAudio.h"
#include "game/vehicles/skateboard/SkateboardStuckManager.h"
#include "game/vehicles/skateboard/SkateparkGrid.h"
#include "game/vehicles/skateboard/VertRamp.h"

namespace game {

// A type added to this group needs its header included above and its own line here.
void RegisterVehiclesSkateboardTypes() {
    engine::TypeOf<SkateboardAnimatorHandler>();
    engine::TypeOf<PlayerSkateboardController>();
    engine::TypeOf<AISkateboardController>();
    engine::TypeOf<RampData>();
    engine::TypeOf<VertRamp>();
    engine::TypeOf<RampTracker>();
    engine::TypeOf<SkateparkGrid>();
    engine::TypeOf<SkateboardAudio>();
    engine::TypeOf<SkateboardStuckManager>();
}

}  // namespace game
