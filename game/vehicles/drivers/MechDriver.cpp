/*
 * Runs the seated cycle through the mech's manager, with checks of its own on the vehicle type
 * because the animator parameter and sitting state are the tank's too. Before a run the type comes
 * from the vehicle at the handle sensor, during a run from the remembered vehicle.
 */
#include "game/vehicles/drivers/MechDriver.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"
#include "game/vehicles/mech/MechManager.h"

namespace game {

namespace {
// Climbs from the sensed handle collider to its root object, so VehicleComponents has to sit on
// that root to be found. Null when there is no sensor, no handle in it or no such component.
const VehicleComponents* SensedVehicle(const VehicleHandleSensor* sensor) {
    const engine::Collider* handle = sensor ? sensor->GetTrigger() : nullptr;
    return handle ? handle->transform()->root()->gameObject()->GetComponent<VehicleComponents>() : nullptr;
}
}  // namespace

MechManager* MechDriver::Manager() const {
    const VehicleComponents* vehicle = vehicleComponents.get();
    return vehicle ? vehicle->mechManager.get() : nullptr;
}

bool MechDriver::Runnable(bool useTargetTrigger) {
    const VehicleComponents* sensed = SensedVehicle(vehicleHandleSensor.get());
    return AbstractVehicleDriver::Runnable(useTargetTrigger) && sensed && sensed->type == VehicleType::Mech;
}

// Stricter than the running flag: a run whose vehicle is gone or is not a mech reads false here,
// though Update still handles it.
bool MechDriver::Running() {
    return running && vehicleComponents && vehicleComponents->type == VehicleType::Mech;
}

void MechDriver::Stop() {
    if (!running)
        return;
    // The character is not moved here. Once the manager reports inactive, the next Update calls
    // Leave, which sets him at the handle and ends the run.
    if (MechManager* manager = Manager())
        manager->Deactivate();
    SetUseVehicleParameter(false);
}

void MechDriver::OnHandleKickOutOffVehicle(bool relocateCharacter, bool relocateForward) {
    SeatedVehicleDriver::OnHandleKickOutOffVehicle(relocateCharacter, relocateForward);
    // Looked up after the base call, so ExitVehicle is reached only if the mech is still
    // remembered by then.
    if (MechManager* manager = Manager())
        manager->ExitVehicle();
}

void MechDriver::ActivateManager(VehicleComponents& vehicle) {
    if (MechManager* manager = vehicle.mechManager.get())
        manager->Activate(gameObject());
}

bool MechDriver::ManagerActive(const VehicleComponents& vehicle) const {
    const MechManager* manager = vehicle.mechManager.get();
    return manager && manager->IsActive();
}

void MechDriver::DeactivateManager(VehicleComponents& vehicle) {
    if (MechManager* manager = vehicle.mechManager.get())
        manager->Deactivate();
}

}  // namespace game
