/*
 * Registers the four motorbike components with the engine's type registry; a new component that
 * data files should name has to be added to the function below.
 */
#include "game/vehicles/motorbike/VehiclesMotorbikeTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/motorbike/MotorbikeAnimator.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"
#include "game/vehicles/motorbike/MotorbikeCrasher.h"
#include "game/vehicles/motorbike/PlayerMotorbikeController.h"

namespace game {

void RegisterVehiclesMotorbikeTypes() {
    engine::TypeOf<MotorbikeControl>();
    engine::TypeOf<MotorbikeAnimator>();
    engine::TypeOf<PlayerMotorbikeController>();
    engine::TypeOf<MotorbikeCrasher>();
}

}  // namespace game
