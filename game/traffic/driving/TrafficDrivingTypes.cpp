/*
 * Passes each driving component class to TypeOf, one call per class. The results are discarded, so
 * the calls matter only for what they do inside the type registry.
 */
#include "game/traffic/driving/TrafficDrivingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/traffic/driving/AICarBoxSensor.h"
#include "game/traffic/driving/AIVehicleController.h"
#include "game/traffic/driving/CarNavigationRaycasts.h"
#include "game/traffic/driving/CarStopper.h"
#include "game/traffic/driving/CurveVehicleController.h"
#include "game/traffic/driving/ManualVehicleController.h"
#include "game/traffic/driving/SkidBrake.h"
#include "game/traffic/driving/TargettingVehicleController.h"
#include "game/traffic/driving/VehicleStuckManager.h"

namespace game {

void RegisterTrafficDrivingTypes() {
    // TypeOf takes the class as a template argument, which is why the component headers are
    // included above; a class added here needs its header there too.
    engine::TypeOf<CurveVehicleController>();
    engine::TypeOf<AIVehicleController>();
    engine::TypeOf<TargettingVehicleController>();
    engine::TypeOf<ManualVehicleController>();
    engine::TypeOf<SkidBrake>();
    engine::TypeOf<AICarBoxSensor>();
    engine::TypeOf<VehicleStuckManager>();
    engine::TypeOf<CarNavigationRaycasts>();
    engine::TypeOf<CarStopper>();
}

}  // namespace game
