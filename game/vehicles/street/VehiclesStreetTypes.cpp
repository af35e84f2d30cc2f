/*
 * Asks the engine's type registry for the modes helper, the crasher, the AI and player controllers
 * and the bicycle animator, with one TypeOf call per type. StreetVehicleWander is absent because
 * it is a plain class without a Describe method.
 */
#include "game/vehicles/street/VehiclesStreetTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/street/AIBicycleController.h"
#include "game/vehicles/street/AIGyroboardController.h"
#include "game/vehicles/street/BicycleAnimator.h"
#include "game/vehicles/street/PlayerBicycleController.h"
#include "game/vehicles/street/PlayerGyroboardController.h"
#include "game/vehicles/street/StreetVehicleCrasher.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"

namespace game {

void RegisterVehiclesStreetTypes() {
    engine::TypeOf<StreetVehicleModesHelper>();
    engine::TypeOf<AIBicycleController>();
    engine::TypeOf<AIGyroboardController>();
    engine::TypeOf<StreetVehicleCrasher>();
    engine::TypeOf<BicycleAnimator>();
    engine::TypeOf<PlayerBicycleController>();
    engine::TypeOf<PlayerGyroboardController>();
}

}  // namespace game
