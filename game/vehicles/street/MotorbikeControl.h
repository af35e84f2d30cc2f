// MotorbikeControl: the wheel physics of a motorbike. Stand-in: it holds the two wheel colliders and records
// the hand-brake input of each driving call for the skid effect; torque, brakes, steering, gears and revs
// come with the motorbike.
#pragma once

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicles/effects/IHandbrakeVehicle.h"

namespace game {

class MotorbikeControl : public engine::MonoBehaviour, public IHandbrakeVehicle {
public:
    // Brake positive; only the hand brake is taken so far.
    void Control(float, float, float, float handbrake) { handbreakInput = std::clamp(handbrake, 0.0f, 1.0f); }
    float HandbreakInput() override { return handbreakInput; }

    static void Describe(engine::TypeBuilder<MotorbikeControl>& t);

    // Editor-set
    engine::Ref<engine::WheelCollider> backWheel;
    engine::Ref<engine::WheelCollider> frontWheel;

private:
    float handbreakInput = 0.0f;
};

}  // namespace game
