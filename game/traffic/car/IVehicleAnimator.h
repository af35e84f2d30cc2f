// IVehicleAnimator: the wheel animation of a vehicle, switched off far from the camera.
#pragma once

namespace game {

class IVehicleAnimator {
public:
    virtual ~IVehicleAnimator() = default;
    virtual void Animate(float deltaTime) = 0;
    virtual bool Animated() = 0;
    virtual void SetAnimated(bool animated) = 0;
};

}  // namespace game
