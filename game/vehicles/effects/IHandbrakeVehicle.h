// IHandbrakeVehicle: the skid effect's view of a vehicle.
#pragma once

namespace game {

class IHandbrakeVehicle {
public:
    virtual ~IHandbrakeVehicle() = default;
    // 0..1.
    virtual float HandbreakInput() = 0;
};

}  // namespace game
