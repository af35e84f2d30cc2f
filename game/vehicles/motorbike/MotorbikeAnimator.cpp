/*
 * Poses the visible parts of a motorbike from its wheel colliders, speed and steering. SetSpeed
 * does all the work in one pass: it straightens the lean and handlebars, places the wheels and
 * suspension, then applies the new lean and handlebar angle. The last lean is kept between calls
 * so that the next one can ease on from it.
 */
#include "game/vehicles/motorbike/MotorbikeAnimator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void MotorbikeAnimator::Describe(engine::TypeBuilder<MotorbikeAnimator>& t) {
    using Self = MotorbikeAnimator;
    engine::Field(t, "tiltObject", &Self::tiltObject);
    engine::Field(t, "maxTiltAngle", &Self::maxTiltAngle);
    engine::Field(t, "tiltCoeff", &Self::tiltCoeff);
    engine::Field(t, "tiltSpeed", &Self::tiltSpeed);
    engine::Field(t, "backWheelCollider", &Self::backWheelCollider);
    engine::Field(t, "frontWheelCollider", &Self::frontWheelCollider);
    engine::Field(t, "frontWheel", &Self::frontWheel);
    engine::Field(t, "backWheel", &Self::backWheel);
    engine::Field(t, "handles", &Self::handles);
    engine::Field(t, "frontWheelHelper", &Self::frontWheelHelper);
    engine::Field(t, "backWheelSuspension", &Self::backWheelSuspension);
}

void MotorbikeAnimator::Start() {
    // Skipped when SetSpeed has already run, so a lean forced before Start isn't eased back
    // towards upright.
    if (!initialized)
        SetSpeed(0.0f, 0.0f, engine::Time::deltaTime(), false);
}

void MotorbikeAnimator::SetSpeed(float speed, float steerAngle, float deltaTime, bool force) {
    initialized = true;
    // Lean and handlebars go back to neutral before the wheels are posed, so last call's angles
    // don't carry into parts that hang below them.
    if (tiltObject)
        tiltObject->SetLocalRotation(Quaternion::identity);
    if (handles)
        handles->SetLocalRotation(Quaternion::identity);
    Vector3 position;
    Quaternion rotation;
    if (backWheelCollider && backWheel) {
        backWheelCollider->GetWorldPose(position, rotation);
        backWheel->SetPositionAndRotation(position, rotation);
        if (backWheelSuspension) {
            const Vector3 toWheel = backWheel->position() - backWheelSuspension->position();
            // A zero vector has no direction to look along, so the suspension then keeps its
            // rotation.
            if (toWheel.sqrMagnitude() > 0.0f)
                backWheelSuspension->SetRotation(
                    Quaternion::LookRotation(toWheel, backWheelSuspension->up()));
        }
    }
    Vector3 e;
    if (frontWheelCollider) {
        frontWheelCollider->GetWorldPose(position, rotation);
        if (frontWheel)
            frontWheel->SetPosition(position);
        // The helper takes the collider's world rotation and gives it back as local angles: x
        // spins the wheel, y turns the handlebars.
        if (frontWheelHelper) {
            frontWheelHelper->SetRotation(rotation);
            e = frontWheelHelper->localEulerAngles();
        }
        if (frontWheel)
            frontWheel->SetLocalRotation(Quaternion::Euler(e.x, 0.0f, 0.0f));
    }
    // Grows with the square of the speed: at 10 m/s, 2 degrees of steering and tiltCoeff 10 it is
    // 10 * 2 * 10 / 10 = 20, so the target is -20 degrees.
    float tilt = -Mathf::Clamp(speed * steerAngle * speed / tiltCoeff, -maxTiltAngle, maxTiltAngle);
    // At tiltSpeed 100 and a step of 0.02 s the lean moves at most 2 degrees a call, so reaching
    // -20 from upright takes ten calls.
    if (!force)
        tilt = Mathf::MoveTowards(lastTiltAngle, tilt, tiltSpeed * deltaTime);
    lastTiltAngle = tilt;
    if (tiltObject)
        tiltObject->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, tilt));
    float y = e.y;
    // Past a quarter turn of wheel spin, Euler angles can show the same rotation with y half a
    // turn off. Adding 180 undoes it: 190 becomes 370, which is 10 degrees.
    if (std::fabs(y) > 90.0f && std::fabs(y) < 270.0f)
        y += 180.0f;
    if (handles)
        handles->SetLocalRotation(Quaternion::Euler(0.0f, y, 0.0f));
}

}  // namespace game
