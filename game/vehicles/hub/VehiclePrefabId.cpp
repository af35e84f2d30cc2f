/*
 * Makes the tid settable from data, under its own name.
 */
#include "game/vehicles/hub/VehiclePrefabId.h"

#include "engine/data/Field.h"

namespace game {

void VehiclePrefabId::Describe(engine::TypeBuilder<VehiclePrefabId>& t) {
    engine::Field(t, "tid", &VehiclePrefabId::tid);
}

}  // namespace game
