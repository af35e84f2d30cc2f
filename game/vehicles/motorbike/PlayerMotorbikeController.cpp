/*
 * Reads the player's inputs each physics step and decides whether the pedal drives or brakes
 * before calling MotorbikeControl.
 */
#include "game/vehicles/motorbike/PlayerMotorbikeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/hub/VehicleInputsHelper.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"

namespace game {

void PlayerMotorbikeController::Awake() {
    control = CustomUnityExtensions::GetComponentSafe<MotorbikeControl>(gameObject());
    body = CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(gameObject());
}

void PlayerMotorbikeController::FixedUpdate() {
    // The previous value goes back in to be smoothed, which is why OnEnable resets it.
    horizontalInput = VehicleInputsHelper::GetHorizonatalInput(horizontalInput);
    Drive(VehicleInputsHelper::GetVerticalInput());
}

void PlayerMotorbikeController::Drive(float v) {
    if (!control)
        return;
    // Lets the nose-down torque in the air apply.
    control->AiOptimized = false;
    const float s = body ? transform()->InverseTransformDirection(body->velocity()).z : 0.0f;
    float accel = v;
    float brake = 0.0f;
    // Back held at 5 m/s forward gives brake 1 and no throttle; at 1.5 m/s it passes -1 on as
    // reverse drive.
    if ((v < 0.0f && s > BrakeSpeed) || (v > 0.0f && s < -BrakeSpeed)) {
        accel = 0.0f;
        brake = 1.0f;
    }
    control->Control(horizontalInput, accel, brake, 0.0f);
}

}  // namespace game
