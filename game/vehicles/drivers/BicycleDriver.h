// BicycleDriver: seats a character on the bicycle; its phases come with the vehicles.
#pragma once

#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class BicycleDriver : public AbstractVehicleDriver {
public:
    VehicleType DriverType() const override { return VehicleType::Bicycle; }
};

}  // namespace game
