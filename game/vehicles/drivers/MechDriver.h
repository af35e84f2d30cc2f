// MechDriver: seats a character in the mech; its phases come with the vehicles.
#pragma once

#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class MechDriver : public AbstractVehicleDriver {
public:
    VehicleType DriverType() const override { return VehicleType::Mech; }
};

}  // namespace game
