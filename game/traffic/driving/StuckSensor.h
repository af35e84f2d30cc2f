// StuckSensor: notices a car that keeps the throttle on while it crawls: stuck once the throttle has been
// applied below StuckSpeed for StuckDuration seconds of physics time.
#pragma once

#include "game/core/services/DurationTimer.h"

namespace game {

class StuckSensor {
public:
    static constexpr float StuckDuration = 6.0f;
    static constexpr float StuckSpeed = 0.2f;

    // Called once per physics step with the throttle sent and the absolute speed (m/s).
    void Update(float vertical, float absoluteSpeed) {
        if (vertical != 0.0f && absoluteSpeed < StuckSpeed) {
            if (!stuckTimer.Running())
                stuckTimer.Run(StuckDuration);
        } else {
            stuckTimer.Stop();
        }
    }
    bool Stuck() const { return stuckTimer.Done(); }
    void Clear() { stuckTimer.Stop(); }

private:
    DurationTimer stuckTimer{true};
};

}  // namespace game
