// IAirplaneController: what an airplane's sound, exhaust and propeller read of whatever flies it, the
// player's flight model or the AI's route follower alike.
#pragma once

namespace game {

class IAirplaneController {
public:
    virtual ~IAirplaneController() = default;
    virtual bool IsActive() const = 0;
    virtual float GetEnginePower() const = 0;
    virtual float MaxEnginePower() const = 0;
    // Metres per second along the nose, never negative.
    virtual float GetForwardSpeed() const = 0;
    // 0..1.
    virtual float GetThrottle() const = 0;
};

}  // namespace game
