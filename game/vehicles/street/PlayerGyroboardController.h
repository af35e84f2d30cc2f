// PlayerGyroboardController: the player's pedals and steering on a gyroboard, each physics step: wheel
// torque, and a turn about the board's up axis at a fixed rate (also standing still). The board stays
// upright. On only in the Player street mode.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/WheelCollider.h"

namespace game {

class PlayerGyroboardController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::WheelCollider> wheel;
    float motorPower = 60.0f;
    // Degrees per second at full steering.
    float rotationSpeed = 30.0f;

    float HorizontalInput() const { return horizontalInput; }

    void OnEnable() override { horizontalInput = 0.0f; }
    void FixedUpdate() override;
    // One step with the given pedal value (-1, 0, +1); the smoothed steering is already updated.
    void Drive(float vertical, float deltaTime);

    static void Describe(engine::TypeBuilder<PlayerGyroboardController>& t);

private:
    float horizontalInput = 0.0f;
};

}  // namespace game
