// GyroboardDriver: seats a character on the gyroboard; its phases come with the vehicles.
#pragma once

#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class GyroboardDriver : public AbstractVehicleDriver {
public:
    VehicleType DriverType() const override { return VehicleType::Gyroboard; }
};

}  // namespace game
