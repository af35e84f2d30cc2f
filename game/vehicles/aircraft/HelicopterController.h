// HelicopterController: the player's flight control: the stick thrusts the helicopter along the ground
// plane of its own frame (pitched up or down by the climb lever while pushed forward), the look swipes turn
// it; while it runs, the helicopter's guns work.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class AccelerationJoystick;
class HelicopterControls;

class HelicopterController : public engine::MonoBehaviour {
public:
    static constexpr float MaxVerticalAngle = 25.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<HelicopterController>&) {}

private:
    void SetGunsEnabled(bool enabled);

    engine::Ref<HelicopterControls> controls;
    engine::Ref<AccelerationJoystick> accelerationJoystick;
};

}  // namespace game
