/*
 * Registers the skid control and the wheel effects by asking the engine for the type of each.
 */
#include "game/vehicles/effects/VehiclesEffectsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/effects/SkidEffectControl.h"
#include "game/vehicles/effects/WheelEffects.h"

namespace game {

void RegisterVehiclesEffectsTypes() {
    engine::TypeOf<SkidEffectControl>();
    engine::TypeOf<WheelEffects>();
}

}  // namespace game
