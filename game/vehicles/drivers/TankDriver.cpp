/*
 * Runs the seated cycle through the tank's manager, whose Active flag decides how long the
 * character stays in. Stop lowers that flag, Update sees it and calls Leave, and Leave then runs
 * the manager's full Deactivate.
 */
#include "game/vehicles/drivers/TankDriver.h"

#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/tank/TankManager.h"

namespace game {

TankManager* TankDriver::Manager() const {
    const VehicleComponents* vehicle = vehicleComponents.get();
    return vehicle ? vehicle->tankManager.get() : nullptr;
}

void TankDriver::Stop() {
    if (!running)
        return;
    // Only the flag is cleared here; calling Deactivate is left to Leave, after the character has
    // been taken out.
    if (TankManager* manager = Manager())
        manager->Active = false;
    SetUseVehicleParameter(false);
}

// False as well when no tank or no manager is remembered, so a caller can ask without checking
// first; HasRockets answers the same way.
bool TankDriver::HasMinigun() const {
    const TankManager* manager = Manager();
    return manager && manager->HasMinigun;
}

bool TankDriver::HasRockets() const {
    const TankManager* manager = Manager();
    return manager && manager->HasRockets;
}

void TankDriver::ActivateManager(VehicleComponents& vehicle) {
    if (TankManager* manager = vehicle.tankManager.get()) {
        manager->Activate();
        manager->Owner = gameObject();
    }
}

bool TankDriver::ManagerActive(const VehicleComponents& vehicle) const {
    const TankManager* manager = vehicle.tankManager.get();
    return manager && manager->Active;
}

void TankDriver::DeactivateManager(VehicleComponents& vehicle) {
    if (TankManager* manager = vehicle.tankManager.get())
        manager->Deactivate();
}

}  // namespace game
