/*
 * Runs an airplane's flight, ground handling, crash damage and stuck check. Move is the per-step
 * entry for whoever flies: it stores the inputs, then runs a chain of private steps that pass
 * ForwardSpeed, EnginePower, the angles and m_AeroFactor to each other through fields, so their
 * order matters. Initialize has to run first, since Move returns at once without a body and the
 * wheel list is empty until then. SetIsActive switches the parking brake, the timers, the stuck
 * check and the crash damage, but Move itself does not test it.
 */
#include "game/vehicles/aircraft/AirplaneController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/spawners/SpawnPoint.h"
#include "game/core/health/Health.h"
#include "game/vehicles/aircraft/AirplaneAudio.h"
#include "game/vehicles/aircraft/AirplaneWheel.h"
#include "game/vehicles/hub/VehiclePrefabId.h"

namespace game {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Binds the tunable values to their names; the runtime state such as Throttle or IsStucked is not
// registered.
void AirplaneController::Describe(engine::TypeBuilder<AirplaneController>& t) {
    using Self = AirplaneController;
    engine::Field(t, "m_MaxEnginePower", &Self::m_MaxEnginePower);
    engine::Field(t, "m_Lift", &Self::m_Lift);
    engine::Field(t, "m_ZeroLiftSpeed", &Self::m_ZeroLiftSpeed);
    engine::Field(t, "m_RollEffect", &Self::m_RollEffect);
    engine::Field(t, "m_PitchEffect", &Self::m_PitchEffect);
    engine::Field(t, "m_YawEffect", &Self::m_YawEffect);
    engine::Field(t, "m_BankedTurnEffect", &Self::m_BankedTurnEffect);
    engine::Field(t, "m_AerodynamicEffect", &Self::m_AerodynamicEffect);
    engine::Field(t, "m_AutoTurnPitch", &Self::m_AutoTurnPitch);
    engine::Field(t, "m_AutoRollLevel", &Self::m_AutoRollLevel);
    engine::Field(t, "m_AutoPitchLevel", &Self::m_AutoPitchLevel);
    engine::Field(t, "m_AirBrakesEffect", &Self::m_AirBrakesEffect);
    engine::Field(t, "m_ThrottleChangeSpeed", &Self::m_ThrottleChangeSpeed);
    engine::Field(t, "m_DragIncreaseFactor", &Self::m_DragIncreaseFactor);
    engine::Field(t, "m_CenterOfMass", &Self::m_CenterOfMass);
    engine::Field(t, "minCrashSpeed", &Self::minCrashSpeed);
    engine::Field(t, "maxCrashDamage", &Self::maxCrashDamage);
    engine::Field(t, "airplaneBounds", &Self::airplaneBounds);
    engine::Field(t, "groundRotationSpeed", &Self::groundRotationSpeed);
    engine::Field(t, "parkingBrakeTorque", &Self::parkingBrakeTorque);
}

// Covers a plane that nobody has initialized by now. If Initialize was called earlier, the
// distance flag from that call stands.
void AirplaneController::Start() {
    if (!m_IsInitialized)
        Initialize(true);
}

// Runs once: a second call returns before it can change the flag, add the wheels to the list again
// or record a new spawn pose.
void AirplaneController::Initialize(bool enableDistanceDestroy) {
    if (m_IsInitialized)
        return;
    m_IsInitialized = true;
    EnableDistanceDestroy = enableDistanceDestroy;
    // The present pose serves as the spawn pose until Spawn sets another. Spawn may also come
    // first: it has moved the transform by then, so the same pose is read back here.
    m_SpawnPosition = transform()->position();
    m_SpawnRotation = transform()->rotation();
    m_Health = GetComponent<Health>();
    body = GetComponent<engine::Rigidbody>();
    m_Audio = GetComponent<AirplaneAudio>();
    for (AirplaneWheel* wheel : GetComponentsInChildren<AirplaneWheel>())
        m_AeroplaneWheels.emplace_back(wheel);
    m_LayerMask = static_cast<int>(engine::LayerMask::GetMask({"Ground"}).value);
    if (body) {
        // Mass and both drags are remembered here because the flight steps overwrite the body's
        // drags on each Move and need the untouched values as their base.
        m_Mass = body->mass();
        m_OriginalDrag = body->drag();
        m_OriginalAngularDrag = body->angularDrag();
        if (m_CenterOfMass)
            body->SetCenterOfMass(m_CenterOfMass->localPosition());
    }
    // A plane activated before this point keeps its wheels free; otherwise the parking brake goes
    // on now that the wheels are known.
    if (!m_IsActive)
        SetWheelBrakeTorque(parkingBrakeTorque);
}

// Both timers start with activation, so the first stuck check and the first crash damage wait for
// their intervals (0.5 and 1 second). Deactivation also zeroes throttle and engine power, so the
// next flight begins at idle.
void AirplaneController::SetIsActive(bool active) {
    m_IsActive = active;
    SetWheelBrakeTorque(active ? 0.0f : parkingBrakeTorque);
    if (active) {
        m_StuckCheckTimer.Run(IS_STUCKED_CHECK_INTERVAL);
        m_CrashDamageTimer.Run(CRASH_DAMAGE_INTERVAL);
    } else {
        m_StuckCheckTimer.Stop();
        m_CrashDamageTimer.Stop();
        Throttle = 0.0f;
        EnginePower = 0.0f;
    }
}

void AirplaneController::Spawn(SpawnPoint* spawnPoint) {
    if (!spawnPoint)
        return;
    m_SpawnPosition = spawnPoint->transform()->position();
    m_SpawnRotation = spawnPoint->transform()->rotation();
    // The pose is written to the transform and to the body, so that rendering and physics agree at
    // once. Without a body only the transform moves.
    transform()->SetPositionAndRotation(m_SpawnPosition, m_SpawnRotation);
    if (body) {
        body->SetPosition(m_SpawnPosition);
        body->SetRotation(m_SpawnRotation);
    }
}

VehiclePrefabId* AirplaneController::ID() {
    // A copy of a template comes with the template's cached identity: looked up again on its own object.
    if (!m_ID || m_ID->gameObject() != gameObject())
        m_ID = GetComponent<VehiclePrefabId>();
    return m_ID.get();
}

// Returns the plane to the last recorded spawn pose with no linear velocity, its original drags
// and an idle engine. Health is refilled only for a repair, and whether the plane is active does
// not change.
void AirplaneController::Respawn(bool isRepair) {
    transform()->SetPositionAndRotation(m_SpawnPosition, m_SpawnRotation);
    if (body) {
        body->SetPosition(m_SpawnPosition);
        body->SetRotation(m_SpawnRotation);
        body->SetVelocity(Vector3::zero);
        body->SetDrag(m_OriginalDrag);
        body->SetAngularDrag(m_OriginalAngularDrag);
    }
    Throttle = 0.0f;
    EnginePower = 0.0f;
    if (isRepair && m_Health)
        m_Health->Heal(m_Health->maxHealth);
    IsStucked = false;
}

// Shares the wheels' single brake torque with the parking brake, so the last call wins: passing
// false here also releases a parked plane.
void AirplaneController::BrakeWheels(bool isBrake) {
    SetWheelBrakeTorque(isBrake ? 1.0f : 0.0f);
}

void AirplaneController::SetWheelBrakeTorque(float torque) {
    for (const auto& wheel : m_AeroplaneWheels)
        if (wheel && wheel->GetWheelCollider())
            wheel->GetWheelCollider()->SetBrakeTorque(torque);
}

void AirplaneController::Move(float rollInput, float pitchInput, float yawInput, float throttleInput,
                              bool airBrakes) {
    if (!body)
        return;
    const float dt = engine::Time::deltaTime();
    // Inputs are limited to -1..1 before use. A roll or pitch of exactly zero means "no input" to
    // AutoLevel, which then fills in its own value.
    RollInput = Mathf::Clamp(rollInput, -1.0f, 1.0f);
    PitchInput = Mathf::Clamp(pitchInput, -1.0f, 1.0f);
    YawInput = Mathf::Clamp(yawInput, -1.0f, 1.0f);
    ThrottleInput = Mathf::Clamp(throttleInput, -1.0f, 1.0f);
    AirBrakes = airBrakes;
    // The order carries the data: the angles feed AutoLevel, ForwardSpeed feeds the drag and all
    // later forces, and the aerodynamic step sets m_AeroFactor for lift and torque. Moving a step
    // ahead of its source would make it work with the previous call's values.
    CalculateRollAndPitchAngles();
    AutoLevel();
    // Speed along the nose only; flying backwards counts as zero, which also removes lift and
    // steering torque.
    ForwardSpeed = std::max(0.0f, transform()->InverseTransformDirection(body->velocity()).z);
    ControlThrottle(dt);
    CalculateDrag();
    CaluclateAerodynamicEffect(dt);
    CalculateLinearForces();
    CalculateTorque();
    GroundHandling(yawInput, throttleInput, dt);
}

// Measures both angles in radians by viewing the level forward and right directions from the
// plane's own axes. With the nose 30 degrees up, level forward appears as (0, -0.5, 0.87), so
// PitchAngle is about -0.52: nose up is negative, and a bank to the right is positive.
void AirplaneController::CalculateRollAndPitchAngles() {
    Vector3 flatForward = transform()->forward();
    flatForward.y = 0.0f;
    // With the nose straight up or down there is no level heading, so the previous angles stay.
    if (flatForward.sqrMagnitude() <= 0.0f)
        return;
    flatForward = flatForward.normalized();
    const Vector3 localForward = transform()->InverseTransformDirection(flatForward);
    PitchAngle = std::atan2(localForward.y, localForward.z);
    const Vector3 flatRight = Vector3::Cross(Vector3::up, flatForward);
    const Vector3 localRight = transform()->InverseTransformDirection(flatRight);
    RollAngle = std::atan2(localRight.y, localRight.x);
}

void AirplaneController::AutoLevel() {
    m_BankedTurnAmount = std::sin(RollAngle);
    if (RollInput == 0.0f)
        RollInput = -RollAngle * m_AutoRollLevel;
    // Negative pitch input raises the nose. The second term pulls the nose up in a bank to either
    // side, since the sine is squared: at 30 degrees it is 0.5 * 0.5 * 0.5 = 0.125 with the
    // default m_AutoTurnPitch.
    if (PitchInput == 0.0f)
        PitchInput = -PitchAngle * m_AutoPitchLevel -
                     std::fabs(m_BankedTurnAmount * m_BankedTurnAmount * m_AutoTurnPitch);
}

void AirplaneController::ControlThrottle(float dt) {
    // The input changes the throttle gradually instead of setting it: at the default 0.3, full
    // input takes about 3.3 seconds from idle to full. The throttle stops at 0, so the engine
    // cannot push backwards.
    Throttle = Mathf::Clamp01(Throttle + ThrottleInput * dt * m_ThrottleChangeSpeed);
    EnginePower = Throttle * MaxEnginePower();
}

void AirplaneController::CalculateDrag() {
    const float speed = body->velocity().magnitude();
    // Almost at rest the original drags return; otherwise an angular drag scaled by a near-zero
    // ForwardSpeed would leave hardly any damping.
    if (speed < MIN_VELOCITY) {
        body->SetDrag(m_OriginalDrag);
        body->SetAngularDrag(m_OriginalAngularDrag);
        return;
    }
    // With the default factor a speed of 100 adds 0.1 to the original drag, and the air brakes
    // then triple the sum.
    float drag = m_OriginalDrag + speed * m_DragIncreaseFactor;
    if (AirBrakes)
        drag *= m_AirBrakesEffect;
    body->SetDrag(drag);
    body->SetAngularDrag(m_OriginalAngularDrag * ForwardSpeed);
}

void AirplaneController::CaluclateAerodynamicEffect(float dt) {
    const Vector3 velocity = body->velocity();
    if (velocity.magnitude() < MIN_VELOCITY)
        return;
    // Squaring gives 1 when the plane flies along its nose and 0 when it slides straight sideways,
    // so lift and control fade in a slip.
    const float alignment = Vector3::Dot(transform()->forward(), velocity.normalized());
    m_AeroFactor = alignment * alignment;
    // Bends the velocity toward the nose, faster at higher speed: at 50, fully aligned, with the
    // default effect and a step of 0.02 seconds, the blend is 1 * 50 * 0.02 * 0.02 = 0.02. The
    // rotation below turns the nose toward the velocity in return.
    const Vector3 aligned = Vector3::Lerp(velocity, transform()->forward() * ForwardSpeed,
                                          m_AeroFactor * ForwardSpeed * m_AerodynamicEffect * dt);
    body->SetVelocity(aligned);
    if (aligned.sqrMagnitude() > 0.0f)
        body->SetRotation(Quaternion::Slerp(body->rotation(),
                                            Quaternion::LookRotation(aligned, transform()->up()),
                                            m_AerodynamicEffect * dt));
}

void AirplaneController::CalculateLinearForces() {
    Vector3 force = transform()->forward() * EnginePower;
    // Lift is perpendicular to both the flight path and the wings. At rest the cross product is
    // zero and has no direction, hence the length test.
    const Vector3 lift = Vector3::Cross(body->velocity(), transform()->right());
    if (lift.sqrMagnitude() > 0.0f) {
        // The factor falls from 1 at rest to 0 at m_ZeroLiftSpeed. At 150 of the default 300 it is
        // 0.5, so lift is 150 * 150 * 0.002 * 0.5 = 22.5 per unit of mass when aligned, before the
        // division by 10 that thrust shares.
        const float zeroLiftFactor = Mathf::InverseLerp(m_ZeroLiftSpeed, 0.0f, ForwardSpeed);
        const float liftPower = ForwardSpeed * ForwardSpeed * m_Lift * m_Mass * zeroLiftFactor * m_AeroFactor;
        force += lift.normalized() * liftPower;
    }
    body->AddForce(force / 10.0f);
}

void AirplaneController::CalculateTorque() {
    const engine::Transform* t = transform();
    Vector3 torque = t->right() * (PitchInput * m_PitchEffect * m_Mass) +
                     t->up() * (YawInput * m_YawEffect * m_Mass) -
                     t->forward() * (RollInput * m_RollEffect * m_Mass) +
                     t->up() * (m_BankedTurnAmount * m_BankedTurnEffect * m_Mass);
    // Scaling by speed and alignment leaves a standing plane without any turning torque; on the
    // ground GroundHandling steers instead.
    body->AddTorque(torque * (ForwardSpeed * m_AeroFactor));
}

// Casts along the plane's own down axis, not the world's, for up to 8 units. Only the number of
// hits is used, not what the buffer holds.
bool AirplaneController::CheckGroundDistance() {
    return engine::Physics::SphereCastNonAlloc(transform()->position(), 0.1f, -transform()->up(), hits, 8.0f,
                                               m_LayerMask, engine::QueryTriggerInteraction::Ignore) > 0;
}

// True only if no wheel is off the ground. A plane without wheels also counts as on its wheels, so
// CheckStuck does not report it.
bool AirplaneController::IsOnWheels() const {
    for (const auto& wheel : m_AeroplaneWheels)
        if (wheel && !wheel->IsGrounded())
            return false;
    return true;
}

// Takes the caller's raw yaw and throttle instead of the clamped fields. It moves the transform
// directly, as steering torque is missing at low speed and the engine has no reverse: any negative
// throttle backs up at one unit per second.
void AirplaneController::GroundHandling(float yawInput, float throttleInput, float dt) {
    if (!CheckGroundDistance() || !IsOnWheels())
        return;
    transform()->Rotate(Vector3::up * (groundRotationSpeed * yawInput * dt));
    if (throttleInput < 0.0f)
        transform()->SetPosition(transform()->position() - transform()->forward() * dt);
}

void AirplaneController::FixedUpdate() {
    if (m_IsActive)
        CheckStuck();
}

// Speed clears the flag at once, while setting it waits for the timer. Between checks the last
// result holds. Stuck means that the box touches ground while at least one wheel is off it.
void AirplaneController::CheckStuck() {
    if (ForwardSpeed > 1.0f) {
        IsStucked = false;
        return;
    }
    if (!m_StuckCheckTimer.Done())
        return;
    const int touching = engine::Physics::OverlapBoxNonAlloc(transform()->position(), airplaneBounds.size(),
                                                             overlaps, transform()->rotation(), m_LayerMask,
                                                             engine::QueryTriggerInteraction::Ignore);
    IsStucked = touching > 0 && !IsOnWheels();
    m_StuckCheckTimer.Run(IS_STUCKED_CHECK_INTERVAL);
}

// Uses the ForwardSpeed of the last Move. The timer limits damage to one crash per second, so
// scraping along an obstacle does not drain the health with each new contact.
void AirplaneController::OnCollisionEnter(const engine::Collision& collision) {
    if (!m_IsActive || ForwardSpeed <= minCrashSpeed || !m_CrashDamageTimer.Done())
        return;
    m_CrashDamageTimer.Run(CRASH_DAMAGE_INTERVAL);
    // People and street vehicles do not hurt a plane; contacts on the wheels alone are a landing.
    if (const engine::Collider* other = collision.collider())
        if (other->gameObject()->CompareTag("Human") || other->gameObject()->CompareTag("Player"))
            return;
    // One contact on a part other than a wheel is enough for a crash: two wheel contacts and one
    // wing contact still do damage. A collision without contacts does none.
    bool offWheels = false;
    for (const engine::ContactPoint& contact : collision.contacts()) {
        bool onWheel = false;
        for (const auto& wheel : m_AeroplaneWheels)
            onWheel =
                onWheel || (wheel && wheel->GetCollider() && contact.thisCollider() == wheel->GetCollider());
        offWheels = offWheels || !onWheel;
    }
    if (!offWheels)
        return;
    // With the defaults a crash at 40 costs 0.25 * 40 / 100 = 10 percent of the maximum health.
    if (m_Health)
        m_Health->ApplyDamage(m_Health->maxHealth * maxCrashDamage * ForwardSpeed / 100.0f, 0, nullptr);
    if (m_Audio)
        m_Audio->PlayCrashSound();
}

}  // namespace game
