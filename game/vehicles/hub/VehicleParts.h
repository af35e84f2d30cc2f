// VehicleParts: a vehicle's parts through its hub: the hub's editor-set field, or the component on the
// vehicle's own object when the field was left empty (what the editor fills in when the hub is reset).
#pragma once

#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

class CarSounds;
class Health;
class VehicleModesHandler;

struct VehicleParts {
    VehicleParts() = delete;

    static VehicleModesHandler* ModesHandler(const VehicleComponents* vehicle);
    static Health* HealthOf(const VehicleComponents* vehicle);
    static CarSounds* SoundsOf(const VehicleComponents* vehicle);
};

}  // namespace game
