/*
 * Binds the traffic limits of one quality level to their data keys. The values are stored as
 * given, and QualityScheme nests them as its vehicleSpawn part.
 */
#include "game/core/settings/VehicleSpawnScheme.h"

#include "engine/data/Field.h"

namespace game {

void VehicleSpawnScheme::Describe(engine::TypeBuilder<VehicleSpawnScheme>& t) {
    engine::Field(t, "minDistance", &VehicleSpawnScheme::minDistance);
    engine::Field(t, "maxDistance", &VehicleSpawnScheme::maxDistance);
    engine::Field(t, "destroyDistance", &VehicleSpawnScheme::destroyDistance);
    engine::Field(t, "maxBikeCount", &VehicleSpawnScheme::maxBikeCount);
    // The digits tell the thresholds apart in the data as well, so a swap of two keys would change
    // the limits without an error.
    engine::Field(t, "maxVehicleCount1", &VehicleSpawnScheme::maxVehicleCount1);
    engine::Field(t, "maxVehicleCount2", &VehicleSpawnScheme::maxVehicleCount2);
    engine::Field(t, "maxVehicleCount3", &VehicleSpawnScheme::maxVehicleCount3);
    engine::Field(t, "minRouteCount1", &VehicleSpawnScheme::minRouteCount1);
    engine::Field(t, "minRouteCount2", &VehicleSpawnScheme::minRouteCount2);
}

}  // namespace game
