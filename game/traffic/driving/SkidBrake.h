// SkidBrake: lets a service-car script force its AI car to brake for a while, with the tyre-skid effect on;
// the target and manual drivers hold the car with full brake and handbrake while IsBreaking. The effect is
// switched off once the braking time is over, and when the component is disabled.
#pragma once

#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class SkidEffectControl;

class SkidBrake : public AbstractAIScript {
public:
    // Brakes for `duration` seconds from now (a later call replaces the end time) and switches the skid
    // effect on.
    void ForceBrake(float duration);
    bool IsBreaking() const { return forceBrakeTimer.InProgress(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<SkidBrake>&) {}

private:
    // Runtime state
    engine::Ref<SkidEffectControl> skidEffectControl;
    DurationTimer forceBrakeTimer;
};

}  // namespace game
