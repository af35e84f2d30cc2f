#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/core/settings/VehicleSpawnScheme.h"

namespace game {

// What one graphics quality level allows.
struct QualityScheme {
    VehicleSpawnScheme vehicleSpawn;

    static void Describe(engine::TypeBuilder<QualityScheme>& t);
};

}  // namespace game
