/*
 * Spawns a vehicle on activation and finishes when it is destroyed, keeping the destroyer disabled
 * in between.
 */
#include "game/gameplay/vehicleobjectives/ObjectiveDestroyVehicle.h"

#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void ObjectiveDestroyVehicle::OnActivated() {
    SpawnVehicle();
    EnableDestroyer(false);
}

void ObjectiveDestroyVehicle::OnVehicleDestroyed() {
    EnableDestroyer(true);
    VehicleGameplayObjective::OnVehicleDestroyed();
    // Checked after the base handler, so a vehicle lost outside the active state finishes nothing.
    if (IsActive())
        Finish();
}

}  // namespace game
