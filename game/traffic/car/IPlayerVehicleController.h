// IPlayerVehicleController: the player control of a car or a motorbike as its component's enabled flag,
// through which the control mode switches it on and off.
#pragma once

namespace game {

class IPlayerVehicleController {
public:
    virtual ~IPlayerVehicleController() = default;
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
};

}  // namespace game
