// PlayerMotorbikeController: the player's pedals and steering on a motorbike, each physics step: back held
// while rolling forward (or forward held while rolling back) faster than 2 m/s brakes, else it drives. On
// only in the Player control mode.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/traffic/car/IPlayerVehicleController.h"

namespace engine {
class Rigidbody;
}

namespace game {

class MotorbikeControl;

class PlayerMotorbikeController : public engine::MonoBehaviour, public IPlayerVehicleController {
public:
    // Metres per second beyond which the opposite pedal brakes.
    static constexpr float BrakeSpeed = 2.0f;

    bool enabled() const override { return MonoBehaviour::enabled(); }
    void SetEnabled(bool value) override { MonoBehaviour::SetEnabled(value); }

    void Awake() override;
    void OnEnable() override { horizontalInput = 0.0f; }
    void FixedUpdate() override;
    // One step with the given pedal value (-1, 0, +1); the smoothed steering is already updated.
    void Drive(float vertical);

    static void Describe(engine::TypeBuilder<PlayerMotorbikeController>&) {}

private:
    engine::Ref<MotorbikeControl> control;
    engine::Ref<engine::Rigidbody> body;
    float horizontalInput = 0.0f;
};

}  // namespace game
