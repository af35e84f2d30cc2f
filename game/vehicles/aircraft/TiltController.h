// TiltController: on the helicopter's visible body, a child of the level-flying helicopter: it leans
// toward where the stick pushes (nose down forward, more with the climb lever; rolled into a sideways
// push), easing at `speed` degrees a second.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class AccelerationJoystick;

class TiltController : public engine::MonoBehaviour {
public:
    float maxHorizontalAngle = 20.0f;
    float maxVerticalAngle = 20.0f;
    float verticalAngleOffset = 10.0f;
    float speed = 50.0f;

    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<TiltController>& t);

private:
    engine::Ref<AccelerationJoystick> accelerationJoystick;
};

}  // namespace game
