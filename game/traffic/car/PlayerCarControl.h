// PlayerCarControl: the player's control of a car. In each physics step it turns the steering buttons
// and the forward/back pedal into the car's driving call: the pedal against the rolling direction brakes
// while the car still rolls faster than 2 m/s, and otherwise drives (forward or in reverse). The player's
// car never uses the handbrake.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/car/CarController.h"
#include "game/traffic/car/IPlayerVehicleController.h"

namespace game {

class PlayerCarControl : public engine::MonoBehaviour, public IPlayerVehicleController {
public:
    bool enabled() const override { return MonoBehaviour::enabled(); }
    void SetEnabled(bool value) override { MonoBehaviour::SetEnabled(value); }

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    float HorizontalInput() const { return horizontalInput; }

private:
    engine::Ref<CarController> carController;
    engine::Ref<engine::Rigidbody> rigidbody;
    float horizontalInput = 0.0f;
};

}  // namespace game
