// SkateboardDriver: seats a character on the skateboard; its phases come with the vehicles.
#pragma once

#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class SkateboardDriver : public AbstractVehicleDriver {
public:
    VehicleType DriverType() const override { return VehicleType::Skateboard; }
};

}  // namespace game
