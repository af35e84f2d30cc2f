/*
 * Registers the vehicle components of this folder through one TypeOf call each. The calls are made
 * for their effect, as the results are dropped, so a further component that data files should name
 * needs its own line here.
 */
#include "game/traffic/car/TrafficCarTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/BrakeLight.h"
#include "game/traffic/car/CarAudio.h"
#include "game/traffic/car/CarController.h"
#include "game/traffic/car/CarSounds.h"
#include "game/traffic/car/PlayerCarControl.h"
#include "game/traffic/car/VehicleAnimatorController.h"
#include "game/traffic/car/VehicleModesHandler.h"

namespace game {

void RegisterTrafficCarTypes() {
    engine::TypeOf<CarController>();
    engine::TypeOf<PlayerCarControl>();
    engine::TypeOf<VehicleModesHandler>();
    engine::TypeOf<CarAudio>();
    engine::TypeOf<AIVehicleModesHandler>();
    engine::TypeOf<CarSounds>();
    engine::TypeOf<BrakeLight>();
    engine::TypeOf<VehicleAnimatorController>();
}

}  // namespace game
