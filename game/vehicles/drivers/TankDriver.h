// TankDriver: seats a character in the tank; its phases come with the vehicles.
#pragma once

#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class TankDriver : public AbstractVehicleDriver {
public:
    VehicleType DriverType() const override { return VehicleType::Tank; }
};

}  // namespace game
