#include "game/vehicles/street/VehiclesStreetTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/street/AIBicycleController.h"
#include "game/vehicles/street/AIGyroboardController.h"
#include "game/vehicles/street/MotorbikeControl.h"
#include "game/vehicles/street/SkateboardAnimatorHandler.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"

namespace game {

void RegisterVehiclesStreetTypes() {
    engine::TypeOf<MotorbikeControl>();
    engine::TypeOf<StreetVehicleModesHelper>();
    engine::TypeOf<AIBicycleController>();
    engine::TypeOf<AIGyroboardController>();
    engine::TypeOf<SkateboardAnimatorHandler>();
}

}  // namespace game
