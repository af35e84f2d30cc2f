/*
 * Drives a one-wheel board by motor torque and turns it by rotating the transform, not by a wheel
 * steer angle. FixedUpdate must refresh horizontalInput before Drive uses it.
 */
#include "game/vehicles/street/PlayerGyroboardController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/hub/VehicleInputsHelper.h"

namespace game {

void PlayerGyroboardController::Describe(engine::TypeBuilder<PlayerGyroboardController>& t) {
    engine::Field(t, "wheel", &PlayerGyroboardController::wheel);
    engine::Field(t, "motorPower", &PlayerGyroboardController::motorPower);
    engine::Field(t, "rotationSpeed", &PlayerGyroboardController::rotationSpeed);
}

void PlayerGyroboardController::FixedUpdate() {
    horizontalInput = VehicleInputsHelper::GetHorizonatalInput(horizontalInput);
    Drive(VehicleInputsHelper::GetVerticalInput(), engine::Time::fixedDeltaTime());
}

void PlayerGyroboardController::Drive(float v, float dt) {
    engine::Transform* t = transform();
    // Pitch and roll are cleared before the turn below, so the board's own up axis is vertical and
    // the turn changes heading alone.
    t->SetRotation(engine::Quaternion::Euler(0.0f, t->eulerAngles().y, 0.0f));
    if (wheel)
        wheel->SetMotorTorque(v * motorPower);
    // At full steering, the default 30 degrees per second and a 0.02 s step turn the board 0.6
    // degrees.
    if (horizontalInput != 0.0f)
        t->Rotate(engine::Vector3::up * (rotationSpeed * dt * horizontalInput), engine::Space::Self);
}

}  // namespace game
