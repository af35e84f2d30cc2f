// IVehicleManager: the seat switch of a vehicle that only the player drives (the helicopter, tank and mech
// managers): which kind it manages and whether the player drives it now. The guns mounted on it fire
// only while it is active.
#pragma once

#include "game/vehicles/hub/VehicleType.h"

namespace game {

class IVehicleManager {
public:
    virtual ~IVehicleManager() = default;
    virtual VehicleType ManagedVehicleType() const = 0;
    virtual bool ManagerActive() const = 0;
};

}  // namespace game
