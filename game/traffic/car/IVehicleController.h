// IVehicleController: the single driving call that player input and every AI controller end in, made
// from the physics step. steering -1 (full left) .. 1 (full right); accel 1 full throttle forward, negative
// backward; footbrake 0 .. -1 (-1 full braking); handbrake 0 .. 1.
#pragma once

namespace game {

class IVehicleController {
public:
    virtual ~IVehicleController() = default;
    virtual void Move(float steering, float accel, float footbrake, float handbrake) = 0;
    // AI driving skips per-step work inside Move and runs the steer helper itself.
    virtual void SetOptimizedForAI(bool value) = 0;
    // Remembers the current yaw, so the next steer-helper run sees no turn.
    virtual void UpdateOldRotation() = 0;
    virtual void SteerHelper() = 0;
    // Whether AI controllers must repeat Move in every physics step even when their inputs stay.
    virtual bool MoveEachFrame() = 0;
};

}  // namespace game
