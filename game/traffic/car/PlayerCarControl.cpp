/*
 * Compares the player's pedal with the car's rolling direction in each physics step and sends the
 * resulting drive or brake, with the steering, to CarController::Move.
 */
#include "game/traffic/car/PlayerCarControl.h"

#include "engine/core/Transform.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/hub/VehicleInputsHelper.h"

namespace game {

namespace {
// Rolling faster than this (m/s) against the pedal brakes instead of driving.
constexpr float kBrakeSpeed = 2.0f;
}  // namespace

void PlayerCarControl::Awake() {
    carController = CustomUnityExtensions::GetComponentSafe<CarController>(gameObject());
    rigidbody = CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(gameObject());
}

void PlayerCarControl::OnEnable() {
    // Each new steering value is worked out from the last one, so steering left from before must
    // not carry over.
    horizontalInput = 0.0f;
}

void PlayerCarControl::FixedUpdate() {
    if (!carController)
        return;
    horizontalInput = VehicleInputsHelper::GetHorizonatalInput(horizontalInput);
    float v = VehicleInputsHelper::GetVerticalInput();
    float z = rigidbody ? transform()->InverseTransformDirection(rigidbody->velocity()).z : 0.0f;
    float accel = v;
    float footbrake = 0.0f;
    // With v = -1, z = 5 gives accel 0 and footbrake -1, while z = 1 gives accel -1. Without a
    // rigidbody z is 0 and the pedal just drives.
    if (v < 0.0f && z > kBrakeSpeed) {
        accel = 0.0f;
        footbrake = v;
    } else if (z < -kBrakeSpeed && v > 0.0f) {
        accel = 0.0f;
        footbrake = -v;
    }
    carController->Move(horizontalInput, accel, footbrake, 0.0f);
}

}  // namespace game
