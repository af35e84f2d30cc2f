/*
 * Ties the sit-and-leave cycle of SeatedVehicleDriver to the active flag of the helicopter's
 * manager: sitting down sets the flag, and the character leaves on the first later update that
 * finds it false. Stop requests a landing and leaves the flag alone, so he stays seated until the
 * flag drops.
 */
#include "game/vehicles/drivers/HelicopterDriver.h"

#include "game/player/cameras/CameraManager.h"
#include "game/vehicles/aircraft/HelicopterManager.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

HelicopterManager* HelicopterDriver::Manager() const {
    const VehicleComponents* vehicle = vehicleComponents.get();
    return vehicle ? vehicle->helicopterManager.get() : nullptr;
}

bool HelicopterDriver::CanLand() const {
    HelicopterManager* manager = Manager();
    return manager && manager->CanLand();
}

void HelicopterDriver::Stop() {
    // CanLand is false without a manager, so Manager() cannot be null below.
    if (!running || !CanLand())
        return;
    Manager()->Land();
}

void HelicopterDriver::ActivateManager(VehicleComponents& vehicle) {
    if (HelicopterManager* manager = vehicle.helicopterManager.get())
        manager->active = true;
}

// A missing manager counts as inactive, so the character is put out on the update after he sat
// down.
bool HelicopterDriver::ManagerActive(const VehicleComponents& vehicle) const {
    const HelicopterManager* manager = vehicle.helicopterManager.get();
    return manager && manager->active;
}

void HelicopterDriver::ShowVehicleCamera(VehicleComponents& vehicle) {
    if (cameraManager)
        cameraManager->SetHelicopterCamera(vehicle.cameraTarget.get());
}

}  // namespace game
