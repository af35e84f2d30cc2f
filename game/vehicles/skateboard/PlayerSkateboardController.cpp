/*
 * Moves the player's skateboard in two loops. Each frame, input goes through Ride, which sets the
 * wheel's torque, starts jumps, times pushes and turns the board; each physics step, Step decides
 * between ground and air, aligns the board and presses it down. The loops share InAir, the fall
 * timer, the ground normal and a helper object whose axes follow the ground, so that velocity can
 * be split into forward and sideways parts. The rider's animation states act as conditions for
 * jumping, landing and down force, so changing those states changes the physics as well.
 */
#include "game/vehicles/skateboard/PlayerSkateboardController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/touch/TouchInput.h"
#include "game/core/animation/AnimatorState.h"
#include "game/core/input/InputUtils.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/skateboard/RampTracker.h"
#include "game/vehicles/skateboard/SkateboardAnimatorHandler.h"
#include "game/vehicles/skateboard/VertJumpData.h"
#include "game/vehicles/street/StreetVehicleCrasher.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Steering units per second: from centre to full lock takes 0.2 seconds, from one lock to the
// other 0.4.
constexpr float SteerSpeed = 5.0f;
constexpr float JumpFade = 0.15f;
constexpr float FallFade = 0.3f;
// Ground faces steeper than this (normal's y) do not carry the board, unless tagged as a loop.
constexpr float MinGroundNormalY = 0.02f;
// Degrees between straight up and the velocity. A velocity of (0, 2, 5) is at about 68 and can
// launch; (0, 1.5, 10) is at about 81.5 and cannot.
constexpr float LaunchMaxAngle = 80.0f;
constexpr float LaunchMinUpSpeed = 1.0f;

// Zero counts as positive, so the result is never 0.
float SignOf(float t) {
    return t < 0.0f ? -1.0f : 1.0f;
}
}  // namespace

void PlayerSkateboardController::Describe(engine::TypeBuilder<PlayerSkateboardController>& t) {
    using Self = PlayerSkateboardController;
    engine::Field(t, "rootBone", &Self::rootBone);
    engine::Field(t, "wheel", &Self::wheel);
    engine::Field(t, "motorPower", &Self::motorPower);
    engine::Field(t, "brakeTorque", &Self::brakeTorque);
    engine::Field(t, "maxSpeed", &Self::maxSpeed);
    engine::Field(t, "minRotationSpeed", &Self::minRotationSpeed);
    engine::Field(t, "maxRotationSpeed", &Self::maxRotationSpeed);
    engine::Field(t, "worstSteerSpeed", &Self::worstSteerSpeed);
    engine::Field(t, "jumpRotationSpeed", &Self::jumpRotationSpeed);
    engine::Field(t, "minJumpForce", &Self::minJumpForce);
    engine::Field(t, "maxJumpForce", &Self::maxJumpForce);
    engine::Field(t, "vertJumpForce", &Self::vertJumpForce);
    engine::Field(t, "fixVertAirSpeed", &Self::fixVertAirSpeed);
    engine::Field(t, "preventCrashDuration", &Self::preventCrashDuration);
    engine::Field(t, "durationBeforeFall", &Self::durationBeforeFall);
    engine::Field(t, "downForce", &Self::downForce);
    engine::Field(t, "changeDirectionDelay", &Self::changeDirectionDelay);
    engine::Field(t, "sideVelocityCoeff", &Self::sideVelocityCoeff);
    engine::Field(t, "maxSideVelocityDamp", &Self::maxSideVelocityDamp);
    engine::Field(t, "minBigAirSpeed", &Self::minBigAirSpeed);
    engine::Field(t, "maxBigAirSpeed", &Self::maxBigAirSpeed);
    engine::Field(t, "bigAirRotationFixSpeed", &Self::bigAirRotationFixSpeed);
}

void PlayerSkateboardController::Awake() {
    engine::GameObject* o = gameObject();
    body = GetComponentSafe<engine::Rigidbody>(o);
    boardAnimator = GetComponentSafe<SkateboardAnimatorHandler>(o);
    rampTracker = GetComponentSafe<RampTracker>(o);
    crasher = GetComponentSafe<StreetVehicleCrasher>(o);
    // Kept so that OnDisable can put the bone back after animation has moved it.
    if (rootBone) {
        rootBonePosition = rootBone->localPosition();
        rootBoneRotation = rootBone->localRotation();
    }
}

// Returns null as long as no player with the handler is found, so callers must check. A found
// rider is kept and not searched for again.
PlayerAnimatorHandler* PlayerSkateboardController::Rider() {
    // The player is made after the parked boards: found at first use.
    if (!rider)
        if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
            rider = player->GetComponent<PlayerAnimatorHandler>();
    return rider.get();
}

// Called wherever the helper may be needed first, since Ride or Step can be called before Start.
// UpdateRotation does not call it and relies on Step having done so. The board owns the helper and
// destroys it in OnDestroy.
void PlayerSkateboardController::EnsureGroundHelper() {
    if (!groundHelper) {
        groundHelper = engine::GameObject::Create("_GroundHelper_");
        groundHelper->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    }
}

void PlayerSkateboardController::Start() {
    EnsureGroundHelper();
}

void PlayerSkateboardController::OnDestroy() {
    if (groundHelper)
        engine::Object::Destroy(groundHelper.get());
}

void PlayerSkateboardController::OnEnable() {
    if (boardAnimator && boardAnimator->Animator())
        boardAnimator->Animator()->SetEnabled(true);
    // Gives the board a second to find the ground before the timer can put it in the air; the
    // first good wheel contact stops it.
    fallTimer.Run(1.0f);
    Direction = 1;
    groundNormal = Vector3::up;
}

void PlayerSkateboardController::OnDisable() {
    InAir = false;
    if (boardAnimator) {
        boardAnimator->SetInAir(false);
        // The grounded state is set while the animator is still enabled, so that the board is left
        // in its riding pose rather than in the middle of a jump.
        boardAnimator->GroundedState().RunPrompt();
        if (boardAnimator->Animator())
            boardAnimator->Animator()->SetEnabled(false);
    }
    if (rootBone) {
        rootBone->SetLocalPosition(rootBonePosition);
        rootBone->SetLocalRotation(rootBoneRotation);
    }
    if (rampTracker)
        rampTracker->Clear();
    IsVertJumping = false;
    changeDirectionTimer.Stop();
}

void PlayerSkateboardController::Update() {
    const float axisH = InputUtils::GetAxis("Horizontal");
    float steer = 0.0f;
    // The inputs become -1, 0 or 1, so how far an axis is pushed does not matter. Left is tested
    // first and wins when both sides are pressed.
    if (engine::TouchInput::GetButton("SteerLeftButton") || axisH < 0.0f)
        steer = -1.0f;
    else if (engine::TouchInput::GetButton("SteerRightButton") || axisH > 0.0f)
        steer = 1.0f;
    const float axisV = InputUtils::GetAxis("Vertical");
    float pedal = 0.0f;
    if (engine::TouchInput::GetButton("VehicleForwardButton") || axisV > 0.0f)
        pedal = 1.0f;
    else if (engine::TouchInput::GetButton("VehicleBackButton") || axisV < 0.0f)
        pedal = -1.0f;
    Ride(steer, pedal, InputUtils::VehicleJump.IsDown(), engine::Time::deltaTime());
}

void PlayerSkateboardController::Ride(float steerTarget, float v, bool jumpPressed, float dt) {
    EnsureGroundHelper();
    horizontalInput = Mathf::MoveTowards(horizontalInput, steerTarget, SteerSpeed * dt);
    const Vector3 velocity = body ? body->velocity() : Vector3::zero;
    // In the helper's axes z is travel along the board's heading and x is sideways slip.
    const Vector3 l = groundHelper->transform()->InverseTransformDirection(velocity);
    const float flat = Vector3(l.x, 0.0f, l.z).magnitude();
    const float speed = velocity.magnitude();

    // Whichever way the board rolls becomes its forward. Rolling back at z = -2 with Direction 1
    // flips it to -1, so the forward pedal then speeds up that roll instead of fighting it. The
    // minimum speed and the delay keep it from flickering around standstill.
    if (!InAir && flat > 0.1f && ((l.z < 0.0f && Direction == 1) || (l.z > 0.0f && Direction == -1)) &&
        !changeDirectionTimer.InProgress()) {
        Direction = -Direction;
        changeDirectionTimer.Run(changeDirectionDelay);
    }

    const float a = std::fabs(l.z);
    if (wheel) {
        float torque = 0.0f;
        // Above maxSpeed only the forward pedal loses its torque; the back pedal still works, and
        // also applies the brake below. Without wheel contact there is no torque at all.
        if (!(v > 0.0f && a > maxSpeed) && wheel->isGrounded())
            torque = motorPower * v * static_cast<float>(Direction);
        wheel->SetMotorTorque(torque);
        wheel->SetBrakeTorque(v < 0.0f ? brakeTorque : 0.0f);
    }

    const bool jumped = jumpPressed && TryJump(speed);
    Push(v, a);
    Carve(horizontalInput, speed, jumped, dt);

    // The pose is neutral only when the board is almost still and the forward pedal is up;
    // otherwise it follows the direction of roll. Board and rider get the same target so that
    // their animations match.
    const float target = a < 0.02f && v <= 0.0f ? 0.0f : (l.z < 0.0f ? -1.0f : 1.0f);
    if (boardAnimator) {
        boardAnimator->SetInAir(InAir);
        boardAnimator->Direction().BlendTo(target);
        boardAnimator->Direction().Update(dt);
    }
    if (PlayerAnimatorHandler* r = Rider()) {
        r->SetSkaterInAir(InAir);
        r->SkaterDirection().BlendTo(target);
        r->SkaterDirection().Update(dt);
    }
}

bool PlayerSkateboardController::TryJump(float speed) {
    PlayerAnimatorHandler* r = Rider();
    // A jump needs a rider who is riding or pushing, so none can start during a jump, a fall or a
    // landing.
    if (InAir || !r || !(r->SkateboardGroundedState().Running() || r->SkateboardPushState().Running()))
        return false;
    const VertJumpData d = rampTracker ? rampTracker->ResolveJump() : VertJumpData{};
    if (boardAnimator)
        boardAnimator->JumpState().RunCrossFixed(JumpFade);
    r->SkateboardJumpState().RunCrossFixed(JumpFade);
    // Step works out InAir again from this timer. It is marked as run out here, or the next
    // physics step could put the board back on the ground.
    fallTimer.FakeDone(1.0f);
    InAir = true;
    if (d.isVertJump) {
        StartVertJump(d, true);
    } else {
        // The tilt at take-off becomes the one UpdateRotation holds in the air.
        groundNormal = transform()->up();
        if (crasher && rampTracker && rampTracker->RampTracked())
            crasher->PreventCrash(preventCrashDuration);
        // The push leans six tenths of the way from straight up towards the board's own up. Its
        // strength grows with speed: at half of maxSpeed it is midway between minJumpForce and
        // maxJumpForce.
        if (body)
            body->AddForce(Vector3::Lerp(Vector3::up, transform()->up(), 0.6f) *
                               Mathf::Lerp(minJumpForce, maxJumpForce, speed / maxSpeed),
                           engine::ForceMode::Acceleration);
    }
    return true;
}

// Serves both a pressed jump and a launch off a ramp without one; only the pressed jump asks for
// crash protection. The flag and normal are set even without a body, because UpdateRotation reads
// them.
void PlayerSkateboardController::StartVertJump(const VertJumpData& d, bool preventCrash) {
    if (preventCrash && crasher)
        crasher->PreventCrash(preventCrashDuration);
    IsVertJumping = true;
    VertNormal = d.vertNormal;
    if (!body)
        return;
    // Turns the whole speed into the jump direction, so run-up speed becomes height. The extra
    // force grows with the upward part of that direction, from none when level to vertJumpForce
    // when straight up; corners get none.
    body->SetVelocity(d.jumpDirection * body->velocity().magnitude());
    if (!d.isCorner)
        body->AddForce(d.jumpDirection * Mathf::Lerp(0.0f, vertJumpForce, d.jumpDirection.y),
                       engine::ForceMode::Acceleration);
}

// Times the push animations only; the drive itself comes from the wheel torque in Ride. Holding
// the pedal at a speed of 1 or more starts a one-second wait, and letting go or slowing down
// cancels it.
void PlayerSkateboardController::Push(float v, float a) {
    PlayerAnimatorHandler* r = Rider();
    if (pushTimer.Running()) {
        if (v <= 0.0f || a < 1.0f) {
            // When the wait is over but the rider is busy or in a transition, nothing is reset, so
            // the push is tried again in the next frame.
            pushTimer.Stop();
        } else if (pushTimer.Done() && r && r->SkateboardGroundedState().Running() && r->Animator() &&
                   !r->Animator()->IsInTransition(0)) {
            // One push in three is followed by a short gap of about a second, the others by 2.5 to
            // 4.5 seconds.
            const float roll = engine::Random::Range(0.0f, 3.0f);
            pushTimer.Run(roll < 1.0f ? engine::Random::Range(0.9f, 1.1f)
                                      : engine::Random::Range(2.5f, 4.5f));
            r->TriggerSkaterPush();
            if (boardAnimator)
                boardAnimator->TriggerPush();
        }
    } else if (v > 0.0f && a >= 1.0f) {
        pushTimer.Run(1.0f);
    }
}

void PlayerSkateboardController::Carve(float h, float speed, bool jumped, float dt) {
    if (h == 0.0f)
        return;
    PlayerAnimatorHandler* r = Rider();
    const bool airborne = InAir || (r && r->SkateboardJumpState().RunningNowOrNext() && !jumped);
    // Turning gets slower with speed. With rates of 120 and 40 and a worstSteerSpeed of 10, a
    // speed of 5 turns at 80 degrees per second, so half steering over 0.02 seconds turns 0.8
    // degrees.
    const float rate = airborne ? jumpRotationSpeed
                                : Mathf::Lerp(maxRotationSpeed, minRotationSpeed, speed / worstSteerSpeed);
    const float angle = rate * dt * h;
    const Vector3 up = transform()->up();
    transform()->SetRotation(Quaternion::AngleAxis(angle, up) * transform()->rotation());
    // On the ground the velocity turns with the board: it carves without losing speed.
    if (!airborne && body)
        body->SetVelocity(Quaternion::AngleAxis(angle, up) * body->velocity());
}

void PlayerSkateboardController::FixedUpdate() {
    Step(engine::Time::fixedDeltaTime());
}

void PlayerSkateboardController::Step(float dt) {
    EnsureGroundHelper();
    PlayerAnimatorHandler* r = Rider();
    // Just after take-off the wheel may still touch the ground. While the rider jumps or is about
    // to fall, that contact does not stop the fall timer, so the board is not landed at once.
    const bool riderJumping = r && r->SkateboardJumpState().RunningNowOrNext();
    const bool riderFallNext = r && r->SkateboardFallState().RunningNext();
    bool grounded = false;
    if (wheel && wheel->isGrounded() && !riderJumping && !riderFallNext) {
        engine::WheelHit hit;
        if (wheel->GetGroundHit(hit) &&
            (hit.normal.y > MinGroundNormalY || (hit.collider && hit.collider->CompareTag(Tags::LoopRamp)))) {
            groundNormal = hit.normal;
            if (rampTracker)
                rampTracker->MarkHit(hit);
            fallTimer.Stop();
            grounded = true;
        }
    } else {
        // Started once and left running, so a gap shorter than durationBeforeFall does not count
        // as a fall.
        if (!fallTimer.Running())
            fallTimer.Run(durationBeforeFall);
        grounded = wheel && wheel->isGrounded();
    }
    const Vector3 velocity = body ? body->velocity() : Vector3::zero;
    const bool overRamp = rampTracker && rampTracker->RampTracked() && rampTracker->IsAboveRamp();
    // Rising off a ramp puts the board in the air at once, without waiting for the fall timer.
    const bool launch = !grounded && overRamp && Vector3::Angle(Vector3::up, velocity) < LaunchMaxAngle &&
                        velocity.y > LaunchMinUpSpeed;
    InAir = launch || fallTimer.Done();

    // Tells whether the rider's animation is on the ground, by the state being entered during a
    // transition and by the current one otherwise. In the air it marks the first step after
    // take-off; on the ground it allows the down force.
    bool groundedAnim = false;
    if (r && r->Animator()) {
        if (r->Animator()->IsInTransition(0))
            groundedAnim = r->SkateboardGroundedState().RunningNext() ||
                           r->SkateboardPushState().RunningNext() || r->SkateboardLandState().RunningNext();
        else
            groundedAnim = r->SkateboardGroundedState().Running() || r->SkateboardPushState().Running() ||
                           r->SkateboardLandState().Running();
    }

    if (InAir) {
        UpdateRotation(dt);
        // Draws a vertical jump back towards the ramp's air position, by at most fixVertAirSpeed *
        // dt a step.
        if (IsVertJumping && overRamp && body)
            body->MovePosition(Vector3::MoveTowards(body->position(), rampTracker->GetVertAirPosition(),
                                                    fixVertAirSpeed * dt));
        if (groundedAnim) {
            // The board has just taken off.
            if (launch && rampTracker) {
                // Rolling off a vertical ramp without pressing jump still becomes a vertical jump.
                // The return keeps the fall animation below from replacing it.
                const VertJumpData d = rampTracker->ResolveJump();
                if (d.isVertJump) {
                    if (boardAnimator)
                        boardAnimator->JumpState().RunCrossFixed(JumpFade);
                    if (r)
                        r->SkateboardJumpState().RunCrossFixed(JumpFade);
                    StartVertJump(d, false);
                    return;
                }
            }
            if (r)
                r->SkateboardFallState().RunCrossFixed(FallFade);
            if (boardAnimator)
                boardAnimator->FallState().RunCrossFixed(FallFade);
            groundNormal = transform()->up();
        }
        return;
    }
    // Cleared before the rotation update, which would otherwise overwrite the ground normal with
    // the one of the vertical jump.
    IsVertJumping = false;
    UpdateRotation(dt);
    if (grounded)
        RemoveSideDrift(dt);
    if (!groundedAnim || !body)
        return;
    // With a downForce of 100, the board is pressed along the normal with 10 while rolling. Off
    // the ground this becomes 100 while the rider lands or falls, to bring the board down, and 0
    // above a ramp, so that it can leave the edge.
    Vector3 force = -groundNormal * (downForce / 10.0f);
    if (!grounded) {
        if (overRamp)
            force = Vector3::zero;
        else if (r &&
                 (r->SkateboardLandState().RunningNowOrNext() || r->SkateboardFallState().RunningNowOrNext()))
            force = -groundNormal * downForce;
    }
    body->AddForce(force);
}

// Turns sideways slip into travel along the board without changing the speed over the ground. If x
// drops from 3 to 2.7 with z at 4, z first becomes 4.3; scaling both by about 0.985 then restores
// the flat speed of 5. The part along the normal is left alone.
void PlayerSkateboardController::RemoveSideDrift(float dt) {
    if (!body)
        return;
    EnsureGroundHelper();
    const engine::Transform* g = groundHelper->transform();
    const Vector3 l = g->InverseTransformDirection(body->velocity());
    const float m = Vector3(l.x, 0.0f, l.z).magnitude();
    // At zero flat speed the scale below would be 0 / 0.
    if (m == 0.0f)
        return;
    float x = l.x * sideVelocityCoeff;
    if (std::fabs(l.x - x) > maxSideVelocityDamp * dt)
        x = l.x - SignOf(l.x) * maxSideVelocityDamp;
    float z = l.z + std::fabs(l.x - x) * SignOf(l.z);
    const float k = m / Vector3(x, 0.0f, z).magnitude();
    body->SetVelocity(g->TransformDirection(Vector3(x * k, l.y, z * k)));
}

// Builds the wanted pose in the helper, then turns the board towards it at a limited rate. Both
// the ground and the air branch of Step use it.
void PlayerSkateboardController::UpdateRotation(float dt) {
    engine::Transform* g = groundHelper->transform();
    g->SetPosition(transform()->position());
    const Vector3 velocity = body ? body->velocity() : Vector3::zero;
    // In a vertical jump the board's up points mostly away from the wall. A VertNormal of (1, 0,
    // 0) becomes about (0.96, 0.29, 0), some 17 degrees above level.
    if (IsVertJumping)
        groundNormal = Vector3(VertNormal.x, 0.3f, VertNormal.z).normalized();
    float fwd = 0.0f;
    float nz = 0.0f;
    Vector3 axis = Vector3::right;
    if (InAir && !IsVertJumping) {
        const Vector3 horizontal(velocity.x, 0.0f, velocity.z);
        // The helper faces the direction of flight while fwd and nz are measured. A negative nz
        // means that the normal leans back against the flight, as it does after leaving an upward
        // slope.
        if (horizontal.sqrMagnitude() > 0.0f)
            g->SetRotation(Quaternion::LookRotation(horizontal));
        fwd = g->InverseTransformDirection(velocity).z;
        axis = g->right();
        nz = g->InverseTransformDirection(groundNormal).z;
    }
    // Tilts the helper onto the normal, then gives it the board's own heading flattened onto that
    // plane, so that aligning to the ground does not steer the board.
    g->SetRotation(Quaternion::FromToRotation(g->up(), groundNormal) * g->rotation());
    Vector3 forward = g->InverseTransformDirection(transform()->forward());
    forward.y = 0.0f;
    forward = g->TransformDirection(forward);
    if (forward.sqrMagnitude() > 0.0f)
        g->SetRotation(Quaternion::LookRotation(forward, groundNormal));
    // On a fast flight the leaning normal is pitched a little each step, more at higher speed.
    // With limits of 5 and 15 and a fix speed of 2, a forward speed of 10 gives 1 radian per
    // second, or about 1.1 degrees in 0.02 seconds.
    if (InAir && nz < 0.0f && !IsVertJumping && fwd > minBigAirSpeed) {
        const float radians = Mathf::Lerp(0.0f, bigAirRotationFixSpeed,
                                          (fwd - minBigAirSpeed) / (maxBigAirSpeed - minBigAirSpeed)) *
                              dt;
        // The helper is borrowed to work out the new normal and then put back, so the correction
        // first shows in the next step's target.
        const Quaternion kept = g->rotation();
        g->SetRotation(Quaternion::AngleAxis(radians * Mathf::Rad2Deg, axis) * kept);
        groundNormal = g->up();
        g->SetRotation(kept);
    }
    const float angle = Quaternion::Angle(g->rotation(), transform()->rotation());
    PlayerAnimatorHandler* r = Rider();
    // A landing board turns at the top rate, so that it lines up with the ground quickly;
    // otherwise the rate depends on the remaining angle, the speed and the ramp state.
    const bool landing = r && (r->SkateboardLandState().RunningNowOrNext() ||
                               (!InAir && r->SkateboardFallState().RunningNowOrNext()));
    const bool overRamp = rampTracker && rampTracker->RampTracked() && rampTracker->IsAboveRamp();
    const bool tracked = rampTracker && rampTracker->RampTracked();
    const float rate = landing ? rotationFix.GetMaxSpeed()
                               : rotationFix.GetFixSpeed(angle, velocity.magnitude(),
                                                         !InAir && tracked && !overRamp, !InAir && !overRamp);
    // Turns by at most rate * dt degrees and stops at the target, so it cannot overshoot.
    transform()->SetRotation(Quaternion::RotateTowards(transform()->rotation(), g->rotation(), rate * dt));
}

}  // namespace game
