// HelicopterDriver: seats a character in the helicopter; its phases come with the vehicles.
#pragma once

#include "game/vehicles/drivers/AbstractVehicleDriver.h"

namespace game {

class HelicopterDriver : public AbstractVehicleDriver {
public:
    VehicleType DriverType() const override { return VehicleType::Helicopter; }
    // Whether the helicopter may set down here now; never until the helicopters come.
    virtual bool CanLand() const { return false; }
};

}  // namespace game
