// CarDriver: seats a character in the car; its phases come with the vehicles.
#pragma once

#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class CarDriver : public AbstractVehicleDriver {
public:
    VehicleType DriverType() const override { return VehicleType::Car; }
};

}  // namespace game
