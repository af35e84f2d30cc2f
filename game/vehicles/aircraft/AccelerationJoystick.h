// AccelerationJoystick: the scene's helicopter climb lever. Each physics step it gathers the player's
// vertical look swipes into an axis between -1 and 1 that stays where they leave it.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class AccelerationJoystick : public engine::MonoBehaviour {
public:
    float maxVerticalDeviceAngle = 10.0f;
    float verticalAxis = 0.0f;

    float GetVerticalAxis() const { return verticalAxis; }

    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<AccelerationJoystick>& t);
};

}  // namespace game
