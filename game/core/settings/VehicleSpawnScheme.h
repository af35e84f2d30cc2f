// The traffic limits of one graphics quality level, read by the traffic manager and the vehicle spawner.
#pragma once

#include "engine/core/TypeRegistry.h"

namespace game {

struct VehicleSpawnScheme {
    float minDistance = 0.0f;      // nearest a spawn position may be to the player
    float maxDistance = 0.0f;      // radius within which vehicles are searched and counted
    float destroyDistance = 0.0f;  // beyond it spawned vehicles are removed
    int maxBikeCount = 0;
    int maxVehicleCount1 = 0;
    // Vehicle-count thresholds and the road routes a spawn position needs as traffic grows.
    int maxVehicleCount2 = 0;
    int maxVehicleCount3 = 0;
    int minRouteCount1 = 0;
    int minRouteCount2 = 0;

    static void Describe(engine::TypeBuilder<VehicleSpawnScheme>& t);
};

}  // namespace game
