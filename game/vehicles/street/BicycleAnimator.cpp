/*
 * Passes a speed and a steering angle on to the bicycle's moving parts, skipping those not
 * assigned. The rates stay as set until the next SetSpeed call, so stopping the wheels takes a
 * call with zero speed.
 */
#include "game/vehicles/street/BicycleAnimator.h"

#include <numbers>

#include "engine/data/Field.h"
#include "game/core/world/RotateObject.h"

namespace game {

void BicycleAnimator::Describe(engine::TypeBuilder<BicycleAnimator>& t) {
    engine::Field(t, "wheelDiameter", &BicycleAnimator::wheelDiameter);
    engine::Field(t, "pedalsRatio", &BicycleAnimator::pedalsRatio);
    engine::Field(t, "frontWheel", &BicycleAnimator::frontWheel);
    engine::Field(t, "backWheel", &BicycleAnimator::backWheel);
    engine::Field(t, "pedals", &BicycleAnimator::pedals);
    engine::Field(t, "handles", &BicycleAnimator::handles);
}

void BicycleAnimator::Start() {
    // Another component may have set a speed before Start runs; the flag keeps that speed from
    // being reset to zero.
    if (!initialized)
        SetSpeed(0.0f, 0.0f);
}

void BicycleAnimator::SetSpeed(float speed, float steerAngle) {
    initialized = true;
    const float rate = speed * 180.0f / (std::numbers::pi_v<float> * wheelDiameter);
    if (frontWheel)
        frontWheel->rate = rate;
    if (backWheel)
        backWheel->rate = rate;
    if (pedals)
        pedals->rate = rate * pedalsRatio;
    if (handles)
        handles->SetLocalRotation(engine::Quaternion::Euler(0.0f, steerAngle, 0.0f));
}

}  // namespace game
