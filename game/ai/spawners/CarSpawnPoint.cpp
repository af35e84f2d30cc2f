/*
 * Lists the parking place's editor-set fields for the type system, on top of those of SpawnPoint.
 */
#include "game/ai/spawners/CarSpawnPoint.h"

#include "engine/data/Field.h"

namespace game {

void CarSpawnPoint::Describe(engine::TypeBuilder<CarSpawnPoint>& t) {
    t.Base<SpawnPoint>();
    engine::Field(t, "VehicleID", &CarSpawnPoint::VehicleID);
    engine::Field(t, "Bounds", &CarSpawnPoint::Bounds);
}

}  // namespace game
