/*
 * Turns the player's input into wheel forces, one physics step at a time. FixedUpdate first
 * advances the smoothed steering in horizontalInput, then calls Drive, which reads that value, so
 * the order matters. Drive removes the roll, measures forward speed, sets both wheels and hands
 * speed and steer angle to the animator.
 */
#include "game/vehicles/street/PlayerBicycleController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/hub/VehicleInputsHelper.h"
#include "game/vehicles/street/BicycleAnimator.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

void PlayerBicycleController::Describe(engine::TypeBuilder<PlayerBicycleController>& t) {
    engine::Field(t, "backWheel", &PlayerBicycleController::backWheel);
    engine::Field(t, "frontWheel", &PlayerBicycleController::frontWheel);
    engine::Field(t, "motorPower", &PlayerBicycleController::motorPower);
    engine::Field(t, "breakTorque", &PlayerBicycleController::breakTorque);
    engine::Field(t, "tresholdStopSpeed", &PlayerBicycleController::tresholdStopSpeed);
    engine::Field(t, "maxBackSpeed", &PlayerBicycleController::maxBackSpeed);
    engine::Field(t, "maxSteerAngle", &PlayerBicycleController::maxSteerAngle);
}

void PlayerBicycleController::Awake() {
    body = GetComponentSafe<engine::Rigidbody>(gameObject());
    animator = GetComponentSafe<BicycleAnimator>(gameObject());
}

void PlayerBicycleController::FixedUpdate() {
    horizontalInput = VehicleInputsHelper::GetHorizonatalInput(horizontalInput);
    Drive(VehicleInputsHelper::GetVerticalInput());
}

void PlayerBicycleController::Drive(float v) {
    engine::Transform* t = transform();
    const engine::Vector3 e = t->eulerAngles();
    t->SetRotation(engine::Quaternion::Euler(e.x, e.y, 0.0f));
    const float s = body ? t->InverseTransformDirection(body->velocity()).z : 0.0f;
    // Reverse drive is cut past the limit: with the defaults, v = -1 gives -60 at s = -1.5 but 0
    // at s = -2.5. Forward torque has no such limit.
    const float torque = v < 0.0f && s < -maxBackSpeed ? 0.0f : v * motorPower;
    // Any pedal input releases the brake, as v must be exactly zero for it to hold.
    const float brake = v == 0.0f && std::fabs(s) < tresholdStopSpeed ? breakTorque : 0.0f;
    for (engine::WheelCollider* wheel : {backWheel.get(), frontWheel.get()}) {
        if (!wheel)
            continue;
        wheel->SetMotorTorque(torque);
        wheel->SetBrakeTorque(brake);
    }
    if (frontWheel)
        frontWheel->SetSteerAngle(maxSteerAngle * horizontalInput);
    if (animator)
        animator->SetSpeed(s, frontWheel ? frontWheel->steerAngle() : 0.0f);
}

}  // namespace game
