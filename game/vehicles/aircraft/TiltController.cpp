/*
 * Computes a target pitch and roll from the stick and lever in each physics step and turns the
 * local rotation toward it; with the stick centred the target is level.
 */
#include "game/vehicles/aircraft/TiltController.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/touch/TouchInput.h"
#include "game/core/services/ServiceLocator.h"
#include "game/vehicles/aircraft/AccelerationJoystick.h"

namespace game {

void TiltController::Describe(engine::TypeBuilder<TiltController>& t) {
    engine::Field(t, "maxHorizontalAngle", &TiltController::maxHorizontalAngle);
    engine::Field(t, "maxVerticalAngle", &TiltController::maxVerticalAngle);
    engine::Field(t, "verticalAngleOffset", &TiltController::verticalAngleOffset);
    engine::Field(t, "speed", &TiltController::speed);
}

void TiltController::FixedUpdate() {
    if (!accelerationJoystick)
        accelerationJoystick = ServiceLocator::Get<AccelerationJoystick>(false);
    const float v = engine::TouchInput::GetAxis("VerticalJoystick");
    const float h = engine::TouchInput::GetAxis("HorizontalJoystick");
    // Full forward with half lever gives 10 + 1 * 0.5 * 20 = 20 degrees at the defaults; full back
    // gives -10, as the lever then adds nothing.
    float pitch = v * verticalAngleOffset;
    if (v > 0.0f && accelerationJoystick)
        pitch += v * accelerationJoystick->GetVerticalAxis() * maxVerticalAngle;
    const float roll = -(h * maxHorizontalAngle);
    // At speed 50 a 0.02 s step turns at most 1 degree.
    transform()->SetLocalRotation(engine::Quaternion::RotateTowards(
        transform()->localRotation(), engine::Quaternion::Euler(pitch, 0.0f, roll),
        speed * engine::Time::fixedDeltaTime()));
}

}  // namespace game
