/*
 * Turns steering, throttle and brake values into wheel torques and a steering angle, then updates
 * gears and revs for the engine sound. Control is the entry point for physics, reached directly or
 * through Move, and works from the bike's own forward speed. Animate is a separate path that hands
 * speed and steering to the MotorbikeAnimator, with SetAnimated and a timer deciding whether it
 * draws.
 */
#include "game/vehicles/motorbike/MotorbikeControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/motorbike/MotorbikeAnimator.h"

namespace game {

using engine::Mathf;

namespace {
float ULerp(float a, float b, float t) {
    return (1.0f - t) * a + t * b;
}
}  // namespace

void MotorbikeControl::Describe(engine::TypeBuilder<MotorbikeControl>& t) {
    using Self = MotorbikeControl;
    engine::Field(t, "backWheel", &Self::backWheel);
    engine::Field(t, "frontWheel", &Self::frontWheel);
    engine::Field(t, "motorPower", &Self::motorPower);
    engine::Field(t, "reverseMotorPower", &Self::reverseMotorPower);
    engine::Field(t, "breakTorque", &Self::breakTorque);
    engine::Field(t, "tresholdStopSpeed", &Self::tresholdStopSpeed);
    engine::Field(t, "maxBackSpeed", &Self::maxBackSpeed);
    engine::Field(t, "minSteerAngle", &Self::minSteerAngle);
    engine::Field(t, "maxSteerAngle", &Self::maxSteerAngle);
    engine::Field(t, "startLimitSteerSpeed", &Self::startLimitSteerSpeed);
    engine::Field(t, "maxSteerLimitSpeed", &Self::maxSteerLimitSpeed);
    engine::Field(t, "maxFrontTiltAngle", &Self::maxFrontTiltAngle);
    engine::Field(t, "frontTiltForce", &Self::frontTiltForce);
    engine::Field(t, "m_Topspeed", &Self::m_Topspeed);
    engine::Field(t, "NoOfGears", &Self::NoOfGears);
    engine::Field(t, "m_RevRangeBoundary", &Self::m_RevRangeBoundary);
}

void MotorbikeControl::Awake() {
    body = CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(gameObject());
    motorbikeAnimator = GetComponent<MotorbikeAnimator>();
}

float MotorbikeControl::CurrentSpeed() const {
    // Metres per second to km/h: 10 m/s gives 36. Vertical speed counts too.
    return body ? body->velocity().magnitude() * 3.6f : 0.0f;
}

// Limits in km/h, s in m/s. With angles 5 to 30 and speeds 20 to 60, at 40 km/h the limit is 5 +
// 25 * 0.5 = 17.5 degrees.
float MotorbikeControl::SteerAngle(float h, float s) const {
    float angle = maxSteerAngle * h;
    const float k = std::fabs(s) * 3.6f;
    if (k > maxSteerLimitSpeed) {
        angle = Mathf::Clamp(angle, -minSteerAngle, minSteerAngle);
    } else if (k > startLimitSteerSpeed) {
        // The divisor is positive here: k is above the start speed and not above the end speed, so
        // the two differ.
        const float limit = minSteerAngle + (maxSteerAngle - minSteerAngle) *
                                                (1.0f - (k - startLimitSteerSpeed) /
                                                            (maxSteerLimitSpeed - startLimitSteerSpeed));
        angle = (angle < 0.0f ? -1.0f : 1.0f) * Mathf::Clamp(std::fabs(angle), 0.0f, limit);
    }
    return angle;
}

void MotorbikeControl::Control(float h, float v, float brake, float handbrake) {
    lastVerticalInput = v;
    engine::Transform* t = transform();
    const engine::Vector3 e = t->eulerAngles();
    // Removes the roll on each call, before the forward speed is measured in the bike's own axes.
    t->SetRotation(engine::Quaternion::Euler(e.x, e.y, 0.0f));

    const float power = v < 0.0f ? reverseMotorPower : motorPower;
    const float s = body ? t->InverseTransformDirection(body->velocity()).z : 0.0f;
    // Follows the actual motion, not the throttle; GetRevs reports 0 while it is set.
    reverse = s < 0.0f;
    handbreakInput = Mathf::Clamp(handbrake, 0.0f, 1.0f);

    // With the defaults, v = -1 at -1 m/s gives -400 on the back wheel and -100 on the front; at
    // -2.5 m/s, past maxBackSpeed, both get 0.
    const float torque = brake > 0.0f || (v < 0.0f && s < -maxBackSpeed) ? 0.0f : power * v;
    if (backWheel)
        backWheel->SetMotorTorque(torque);
    if (frontWheel)
        frontWheel->SetMotorTorque(torque / 4.0f);

    float steer = SteerAngle(h, s);

    // With no throttle and a speed below tresholdStopSpeed the full breakTorque holds the bike;
    // otherwise it is scaled by the brake input.
    const bool braking = brake > 0.0f || (v == 0.0f && std::fabs(s) < tresholdStopSpeed);
    const float brakeTorque = braking ? (brake > 0.0f ? brake : 1.0f) * breakTorque : 0.0f;
    for (engine::WheelCollider* wheel : {backWheel.get(), frontWheel.get()})
        if (wheel)
            wheel->SetBrakeTorque(brakeTorque);

    // In the air the nose goes down, up to maxFrontTiltAngle, and the bike cannot steer.
    const bool airborne =
        !(backWheel && backWheel->isGrounded()) && !(frontWheel && frontWheel->isGrounded());
    // Brought into 0 to 360 so that the two ranges can be compared. With maxFrontTiltAngle 60,
    // pitches of 350 and 30 get the torque and 75 doesn't.
    const float pitch = std::fmod(t->eulerAngles().x + 360.0f, 360.0f);
    if (!AiOptimized && airborne && (pitch > 270.0f || pitch < maxFrontTiltAngle)) {
        if (body)
            body->AddRelativeTorque(engine::Vector3(frontTiltForce, 0.0f, 0.0f));
        steer = 0.0f;
    }
    if (frontWheel)
        frontWheel->SetSteerAngle(steer);
    UpdateGears();
}

// Splits the range up to m_Topspeed into equal bands, one per gear counted from 0. With 5 gears
// and 200 km/h, 100 km/h is f = 0.5, halfway through gear 2 (0.4 to 0.6), so m_GearFactor eases
// towards 0.5.
void MotorbikeControl::UpdateGears() {
    // At least 1, as n is a divisor below.
    const float n = static_cast<float>(std::max(NoOfGears, 1));
    const float f = std::fabs(CurrentSpeed() / m_Topspeed);
    const float g = static_cast<float>(m_GearNum);
    m_GearFactor = Mathf::Lerp(m_GearFactor, Mathf::InverseLerp(g / n, (g + 1.0f) / n, f),
                               engine::Time::deltaTime() * 5.0f);
    // The bottom of the rev range rises with the gear. For gear 2 of 5 and a boundary of 1, low is
    // 1 - 0.6 * 0.6 = 0.64 and high is 1, so a factor of 0.5 gives revs of 0.82.
    const float low = ULerp(0.0f, m_RevRangeBoundary, 1.0f - (1.0f - g / n) * (1.0f - g / n));
    const float high = ULerp(m_RevRangeBoundary, 1.0f, g / n);
    Revs = ULerp(low, high, m_GearFactor);
    // Both shifts are judged against the same starting gear, so a call moves by one gear at most
    // and a big change of speed takes several.
    const int before = m_GearNum;
    if (m_GearNum > 0 && f < g / n)
        --m_GearNum;
    if (f > (static_cast<float>(before) + 1.0f) / n && m_GearNum < NoOfGears - 1)
        ++m_GearNum;
}

void MotorbikeControl::Animate(float deltaTime) {
    if (!animated && !finishAnimatorTimer.InProgress())
        return;
    // The animator is optional; without one the physics still runs.
    if (!motorbikeAnimator)
        return;
    if (finishAnimatorTimer.InProgress()) {
        // Out of sight the lean relaxes for a second before the drawing stops.
        motorbikeAnimator->SetSpeed(0.0f, 0.0f, engine::Time::deltaTime(), false);
        return;
    }
    finishAnimatorTimer.Stop();
    const float s = body ? transform()->InverseTransformDirection(body->velocity()).z : 0.0f;
    motorbikeAnimator->SetSpeed(s, frontWheel ? frontWheel->steerAngle() : 0.0f, deltaTime, false);
}

// The timer starts only on the change from true to false, so repeated false calls don't prolong
// it. Animated() reports false at once, although Animate keeps drawing until the timer ends.
void MotorbikeControl::SetAnimated(bool value) {
    if (value)
        finishAnimatorTimer.Stop();
    else if (animated)
        finishAnimatorTimer.Run(1.0f);
    animated = value;
}

}  // namespace game
