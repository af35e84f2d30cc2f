/*
 * Turns pedal and steering values into wheel torques, body rotation, drawn wheel spin and engine
 * sound. Awake gathers each track's wheel colliders and brakes them; OnEnable releases the brakes
 * and OnDisable puts them back. Move does the physical driving: ApplyWheel handles one wheel and
 * reports ground contact, and the contact counts decide whether the body may turn. Move and MoveAI
 * both end in DrawnSpin, whose rotations TankWheel reads. Each is meant to be called once per
 * physics step, since the spin advances by the fixed time step.
 */
#include "game/vehicles/tank/TankController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicles/tank/TankManager.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {
constexpr float KmhPerMs = 3.6f;
constexpr float TwoPi = 6.2831853f;
}  // namespace

void TankController::Describe(engine::TypeBuilder<TankController>& t) {
    using Self = TankController;
    engine::Field(t, "leftWheelCollidersParent", &Self::leftWheelCollidersParent);
    engine::Field(t, "rightWheelCollidersParent", &Self::rightWheelCollidersParent);
    engine::Field(t, "leftIdlerWheel", &Self::leftIdlerWheel);
    engine::Field(t, "rightIdlerWheel", &Self::rightIdlerWheel);
    engine::Field(t, "maxMotorTorque", &Self::maxMotorTorque);
    engine::Field(t, "maxBrakeTorque", &Self::maxBrakeTorque);
    engine::Field(t, "maxSpeed", &Self::maxSpeed);
    engine::Field(t, "maxBackwardSpeed", &Self::maxBackwardSpeed);
    engine::Field(t, "autoBrakeSpeed", &Self::autoBrakeSpeed);
    engine::Field(t, "referenceWheel", &Self::referenceWheel);
    engine::Field(t, "wheelRotationRatio", &Self::wheelRotationRatio);
    engine::Field(t, "asymetricSpeedDistance", &Self::asymetricSpeedDistance);
    engine::Field(t, "steerSpeed", &Self::steerSpeed);
    engine::Field(t, "minimalSteerSpeed", &Self::minimalSteerSpeed);
    engine::Field(t, "centerOfMass", &Self::centerOfMass);
    engine::Field(t, "innertiaTensor", &Self::innertiaTensor);
    engine::Field(t, "m_MovementAudio", &Self::m_MovementAudio);
    engine::Field(t, "m_EngineIdling", &Self::m_EngineIdling);
    engine::Field(t, "m_EngineDriving", &Self::m_EngineDriving);
    engine::Field(t, "m_PitchRange", &Self::m_PitchRange);
    engine::Field(t, "m_OriginalPitch", &Self::m_OriginalPitch);
}

void TankController::Awake() {
    body = GetComponent<engine::Rigidbody>();
    tankManager = GetComponent<TankManager>();
    // A track whose parent is not set keeps an empty list, so its grounded count stays 0 and Move
    // never turns the body.
    for (auto [parent, wheels] : {std::pair{leftWheelCollidersParent.get(), &leftWheels},
                                  std::pair{rightWheelCollidersParent.get(), &rightWheels}})
        if (parent)
            for (engine::WheelCollider* wheel :
                 parent->gameObject()->GetComponentsInChildren<engine::WheelCollider>(true))
                wheels->emplace_back(wheel);
    // The radius is scaled to world size: 0.5 at scale 1 gives a perimeter of about 3.14.
    if (referenceWheel)
        wheelPerimeter = referenceWheel->radius() * TwoPi * referenceWheel->transform()->lossyScale().x;
    // Move divides by the perimeter, so it must not be zero.
    if (wheelPerimeter <= 0.0f)
        wheelPerimeter = 1.0f;
    if (body) {
        if (centerOfMass)
            body->SetCenterOfMass(centerOfMass->localPosition());
        // A zero tensor means "not set" and leaves the body's own inertia in place.
        if (innertiaTensor.sqrMagnitude() > 0.0f)
            body->SetInertiaTensor(innertiaTensor);
    }
    LeftWheelRotation = engine::Quaternion::identity;
    RightWheelRotation = engine::Quaternion::identity;
    // A controller that starts disabled gets no OnEnable, so its tank stays braked until
    // TankManager::Activate enables it.
    BrakaAllWheels(maxBrakeTorque);
}

void TankController::OnEnable() {
    BrakaAllWheels(0.0f);
}

void TankController::OnDisable() {
    BrakaAllWheels(maxBrakeTorque);
    if (m_MovementAudio)
        m_MovementAudio->Stop();
}

void TankController::BrakaAllWheels(float torque) {
    for (const auto* wheels : {&leftWheels, &rightWheels})
        for (const auto& wheel : *wheels)
            if (wheel)
                wheel->SetBrakeTorque(torque);
}

// Each branch writes both torques as needed, because a wheel collider keeps the last value it was
// given: a brake left from standing still would otherwise hold against the motor. Here s is the
// signed forward speed in km/h.
bool TankController::ApplyWheel(engine::WheelCollider& wheel, float v, float s, float expectedRpm) const {
    if (v != 0.0f) {
        wheel.SetBrakeTorque(0.0f);
        float torque = maxMotorTorque * v;
        // Past the limit for the pedal's direction the motor only cuts out; no brake is applied,
        // so the tank coasts back under it.
        if ((v > 0.0f && s > maxSpeed) || (v < 0.0f && s < -maxBackwardSpeed)) {
            torque = 0.0f;
        } else if ((v > 0.0f && wheel.rpm() > expectedRpm) || (v < 0.0f && wheel.rpm() < expectedRpm)) {
            // Going forward, torque fades as the wheel outruns the expected rpm: with 1000 at full
            // pedal, 1500 rpm too many leaves 500 and 3000 leaves none.
            torque = Mathf::Lerp(maxMotorTorque * v, 0.0f, (wheel.rpm() - expectedRpm) / 3000.0f);
        }
        wheel.SetMotorTorque(torque);
    } else {
        wheel.SetMotorTorque(0.0f);
        // Without pedal the tank rolls freely at 12 km/h but is fully braked at 4, below the
        // default limit of 5.
        wheel.SetBrakeTorque(std::fabs(s) < autoBrakeSpeed ? maxBrakeTorque : 0.0f);
    }
    return wheel.isGrounded();
}

void TankController::Move(float v, float h) {
    EngineSound(v, h);
    // Only motion along the tank's own forward axis counts, and reverse is negative. At 10 m/s s
    // is 36, and with a perimeter of 3 the expected rpm is 36 / 3 * 60 + 500 = 1220.
    const float s = body ? transform()->InverseTransformDirection(body->velocity()).z * KmhPerMs : 0.0f;
    // Mixed units as tuned: a speed in km/h over a perimeter in metres.
    const float expectedRpm = s / wheelPerimeter * 60.0f + 500.0f;
    int groundedLeft = 0;
    int groundedRight = 0;
    for (const auto& wheel : leftWheels)
        if (wheel && ApplyWheel(*wheel, v, s, expectedRpm))
            ++groundedLeft;
    for (const auto& wheel : rightWheels)
        if (wheel && ApplyWheel(*wheel, v, s, expectedRpm))
            ++groundedRight;
    // The idlers are driven like the others, but their ground contact is not counted toward
    // turning.
    if (leftIdlerWheel)
        ApplyWheel(*leftIdlerWheel, v, s, expectedRpm);
    if (rightIdlerWheel)
        ApplyWheel(*rightIdlerWheel, v, s, expectedRpm);

    // Falls from 1 at standstill to 0 at maxSpeed in either direction; 40 km/h of 80 gives 0.5.
    // maxSpeed must not be zero.
    const float a = Mathf::Clamp01((maxSpeed - std::fabs(s)) / maxSpeed);
    // Turning needs contact on both tracks and at least three grounded wheels on one of them, so a
    // tank in the air or on its side cannot spin itself.
    if (body && groundedLeft >= 1 && groundedRight >= 1 && (groundedLeft >= 3 || groundedRight >= 3)) {
        // Steering weakens with speed: at a = 0.5 the defaults give 0.45 for h = 1, halved when
        // the weaker track has fewer than three wheels down.
        float turn = Mathf::Lerp(minimalSteerSpeed, steerSpeed, a) * h;
        if (std::min(groundedLeft, groundedRight) < 3)
            turn *= 0.5f;
        // VelocityChange ignores mass and the time step, so this much angular velocity is added on
        // every physics step the steering is held.
        if (turn != 0.0f)
            body->AddTorque(transform()->up() * turn, engine::ForceMode::VelocityChange);
    }
    DrawnSpin(s, a, h);
}

// Touches neither the wheel colliders nor the body; the speed is converted to km/h because
// DrawnSpin works in that unit.
void TankController::MoveAI(float v, float h) {
    EngineSound(v, h);
    const float s = v * KmhPerMs;
    DrawnSpin(s, Mathf::Clamp01((maxSpeed - std::fabs(s)) / maxSpeed), h);
}

// The tracks differ by the steering share: at standstill with h = 1 and the defaults, the left
// turns at +15 and the right at -15 degrees per second, so they counter-rotate. At maxSpeed a is 0
// and both turn alike.
void TankController::DrawnSpin(float s, float a, float h) {
    LeftWheelRotationSpeed = wheelRotationRatio * (s + a * asymetricSpeedDistance * h);
    RightWheelRotationSpeed = wheelRotationRatio * (s - a * asymetricSpeedDistance * h);
    const float step = engine::Time::fixedDeltaTime();
    LeftWheelRotation =
        LeftWheelRotation * engine::Quaternion::Euler(LeftWheelRotationSpeed * step, 0.0f, 0.0f);
    RightWheelRotation =
        RightWheelRotation * engine::Quaternion::Euler(RightWheelRotationSpeed * step, 0.0f, 0.0f);
}

void TankController::EngineSound(float v, float h) {
    engine::AudioSource* audio = m_MovementAudio.get();
    if (!audio)
        return;
    if (!tankManager || !tankManager->Active) {
        audio->Stop();
        return;
    }
    const float strength = std::fabs(std::max(v, h));
    const bool idle = std::fabs(v) < 0.1f && std::fabs(h) < 0.1f;
    // A new clip stops the source, so the clip is chosen before it is started.
    const std::shared_ptr<engine::AudioClip>& clip = idle ? m_EngineIdling : m_EngineDriving;
    if (audio->clip() != clip)
        audio->SetClip(clip);
    if (!audio->isPlaying())
        audio->Play();
    // Each call closes the share m_PitchRange of the gap to the target pitch. At full pedal the
    // defaults go from 1.6 toward 2.6 by way of 1.8 and 1.96.
    if (idle)
        audio->SetPitch(Mathf::Lerp(audio->pitch() - strength, m_OriginalPitch, m_PitchRange));
    else
        audio->SetPitch(Mathf::Lerp(audio->pitch(), m_OriginalPitch + strength, m_PitchRange));
}

}  // namespace game
