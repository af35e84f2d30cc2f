// AirplaneDriver: seats a character in the airplane; its phases come with the vehicles.
#pragma once

#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class AirplaneDriver : public AbstractVehicleDriver {
public:
    VehicleType DriverType() const override { return VehicleType::Airplane; }
};

}  // namespace game
