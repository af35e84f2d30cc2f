#include "game/vehicles/aircraft/VehiclesAircraftTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/aircraft/AccelerationJoystick.h"
#include "game/vehicles/aircraft/AirplaneManager.h"
#include "game/vehicles/aircraft/HelicopterControlDeactivator.h"
#include "game/vehicles/aircraft/HelicopterController.h"
#include "game/vehicles/aircraft/HelicopterControls.h"
#include "game/vehicles/aircraft/HelicopterCrashAnimation.h"
#include "game/vehicles/aircraft/HelicopterManager.h"
#include "game/vehicles/aircraft/TiltController.h"

namespace game {

void RegisterVehiclesAircraftTypes() {
    engine::TypeOf<HelicopterManager>();
    engine::TypeOf<AirplaneManager>();
    engine::TypeOf<AccelerationJoystick>();
    engine::TypeOf<HelicopterControls>();
    engine::TypeOf<HelicopterController>();
    engine::TypeOf<TiltController>();
    engine::TypeOf<HelicopterControlDeactivator>();
    engine::TypeOf<HelicopterCrashAnimation>();
}

}  // namespace game
