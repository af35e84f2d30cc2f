// PlayerBicycleController: the player's pedals and steering on a bicycle, each physics step: wheel torque,
// steering, a brake that holds a slow bicycle still, no roll. On only in the Player street mode.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
class Rigidbody;
}

namespace game {

class BicycleAnimator;

class PlayerBicycleController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::WheelCollider> backWheel;
    engine::Ref<engine::WheelCollider> frontWheel;
    float motorPower = 60.0f;
    float breakTorque = 0.1f;
    // Metres per second: without input, slower than this the brake holds the bicycle.
    float tresholdStopSpeed = 0.8f;
    // Metres per second: no backward drive beyond it.
    float maxBackSpeed = 2.0f;
    float maxSteerAngle = 30.0f;

    float HorizontalInput() const { return horizontalInput; }

    void Awake() override;
    void OnEnable() override { horizontalInput = 0.0f; }
    void FixedUpdate() override;
    // One step with the given pedal value (-1, 0, +1); the smoothed steering is already updated.
    void Drive(float vertical);

    static void Describe(engine::TypeBuilder<PlayerBicycleController>& t);

private:
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<BicycleAnimator> animator;
    float horizontalInput = 0.0f;
};

}  // namespace game
