// SkidBrake: lets a service-car script force its AI car to brake for a while; the target and manual drivers
// hold the car with full brake and handbrake while IsBreaking. The tyre-skid effect is not switched here
// yet: the vehicles' skid effect does not exist so far.
#pragma once

#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class SkidBrake : public AbstractAIScript {
public:
    // Brakes for `duration` seconds from now; a later call replaces the end time.
    void ForceBrake(float duration) { forceBrakeTimer.Run(duration); }
    bool IsBreaking() const { return forceBrakeTimer.InProgress(); }

    void OnDisable() override { forceBrakeTimer.Stop(); }

    static void Describe(engine::TypeBuilder<SkidBrake>&) {}

private:
    DurationTimer forceBrakeTimer;
};

}  // namespace game
