// BikeDriver: seats a character on the bike; its phases come with the vehicles.
#pragma once

#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class BikeDriver : public AbstractVehicleDriver {
public:
    VehicleType DriverType() const override { return VehicleType::Bike; }
};

}  // namespace game
