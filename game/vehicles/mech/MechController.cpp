/*
 * Carries the last stick value through each physics step into movement, animation and footsteps.
 * While a technology is active it gets the stick and the walking code is skipped, so the walking
 * velocity does not overwrite its forces. Otherwise a mech with a navigation agent only turns its
 * legs here, and one without walks relative to its cabin. The ground probe serves both IsGrounded
 * and TryLand, the latter called by the jetpack to end a flight or a fall.
 */
#include "game/vehicles/mech/MechController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/Health.h"
#include "game/player/powers/Ability.h"
#include "game/vehicles/mech/MechCabinRotator.h"
#include "game/vehicles/mech/MechSounds.h"
#include "game/vehicles/mech/MechTechnology.h"

namespace game {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Probe start above the mech's origin, the grounded and landing distances.
constexpr float ProbeLift = 1.0f;
// The casts start ProbeLift above the origin, so a 3 m cast reaches about 2 m below it. The height
// test against NearGround is then the tighter limit.
constexpr float GroundedProbe = 3.0f;
constexpr float LandingProbe = 5.0f;
constexpr float NearGround = 1.0f;

// The next clip of a list: never the same twice in a row when there are two or more (the one played is
// swapped into slot 0, and the next is drawn from the others).
std::shared_ptr<engine::AudioClip> NextClip(std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    if (clips.empty())
        return nullptr;
    if (clips.size() == 1)
        return clips[0];
    // The upper bound is exclusive: three clips give index 1 or 2, so slot 0, the clip just
    // played, is out of the draw.
    const int index = engine::Random::Range(1, static_cast<int>(clips.size()));
    std::swap(clips[0], clips[static_cast<size_t>(index)]);
    return clips[0];
}

}  // namespace

void MechController::Describe(engine::TypeBuilder<MechController>& t) {
    using Self = MechController;
    engine::Field(t, "RunThreshold", &Self::RunThreshold);
    engine::Field(t, "MaxForwardSpeed", &Self::MaxForwardSpeed);
    engine::Field(t, "RotationSpeed", &Self::RotationSpeed);
    engine::Field(t, "WalkSoundInterval", &Self::WalkSoundInterval);
    engine::Field(t, "RunSoundInteval", &Self::RunSoundInteval);
    engine::Field(t, "AbilityShockWavePrefab", &Self::AbilityShockWavePrefab);
    engine::Field(t, "FallingEffect", &Self::FallingEffect);
    engine::Field(t, "BoxCast", &Self::BoxCast);
}

void MechController::Awake() {
    animator = GetComponent<engine::Animator>();
    sounds = GetComponentInChildren<MechSounds>();
    health = GetComponent<Health>();
    body = GetComponent<engine::Rigidbody>();
    technology = GetComponent<MechTechnology>();
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    cabin = GetComponentInChildren<MechCabinRotator>();
    groundMask =
        static_cast<int>(engine::LayerMask::GetMask({"Ground", "Climbable", "Impact", "Enemy"}).value);
    // The jetpack reads Sounds() while it initializes, so the sounds have to be found before this
    // call.
    if (technology)
        technology->Initialize(this);
    // One shock wave is created here as a child of the mech and reused at each landing; without a
    // prefab there is none to fire.
    if (AbilityShockWavePrefab)
        if (engine::GameObject* instance = engine::Instantiate(AbilityShockWavePrefab.get(), transform()))
            if ((shockWave = instance->GetComponent<Ability>()))
                shockWave->Initialize(gameObject());
}

void MechController::SetIsActive(bool active) {
    isActive = active;
    engine::AudioSource* engineSound = sounds ? sounds->Engine.get() : nullptr;
    if (active) {
        if (engineSound && !engineSound->isPlaying())
            engineSound->Play();
        return;
    }
    if (engineSound)
        engineSound->Stop();
    // A jetpack still in its launch only notes this request and starts to fall at the peak.
    if (technology && technology->IsActive())
        technology->Deactivate();
}

bool MechController::IsTechnologyActive() const {
    return technology && technology->IsActive();
}

bool MechController::CanFly() const {
    return technology && technology->CanFly();
}

bool MechController::IsFlying() const {
    return technology && technology->IsFlying();
}

// Each accepted call restarts the timer, so a caller that goes silent brings the mech to a stop:
// with 0.02 s steps the stick is cleared in the 13th.
void MechController::Move(const Vector2& stick) {
    if (health && health->GetCurrentHealth() <= 0.0f)
        return;
    move = stick.magnitude() > 1.0f ? stick.normalized() : stick;
    cleanTimer = MoveHold;
}

void MechController::ToggleTechnology() {
    if (!technology)
        return;
    // CanActivate decides here, not IsActive: a falling jetpack is active yet may be activated
    // again, which resumes the flight. During launch or flight it is false, so the press
    // deactivates.
    if (technology->CanActivate())
        technology->Activate();
    else
        technology->Deactivate();
}

void MechController::MoveUp() {
    if (technology)
        technology->MoveUp();
}

void MechController::MoveDown() {
    if (technology)
        technology->MoveDown();
}

void MechController::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    // The stick is used before the timer can clear it, so even a single Move call reaches the
    // legs.
    Movement(step);
    cleanTimer = std::max(0.0f, cleanTimer - step);
    if (cleanTimer <= 0.0f)
        move = Vector2::zero;
}

void MechController::Movement(float step) {
    const float m = move.magnitude();
    if (IsTechnologyActive()) {
        technology->Move(move);
        technology->Turn(move.x * RotationSpeed * step);
        return;
    }
    if (IsAI()) {
        const float turn = move.x * RotationSpeed * step;
        if (animator)
            animator->SetFloat("turn", turn);
        if (turn != 0.0f)
            TurnLegs(Quaternion::AngleAxis(turn, transform()->up()) * transform()->rotation());
    } else if (body) {
        // The returned direction already has the stick's length, so the speed grows with its
        // square: at the default 7 and a level cabin, half a stick gives 0.5 * 0.5 * 7 = 1.75, a
        // full one 7.
        const Vector3 d = MoveAccordingToCameraDiraction(step);
        // The fall is kept: only the walking speed is the stick's.
        const Vector3 walk = d * (m * MaxForwardSpeed);
        body->SetVelocity(Vector3(walk.x, body->velocity().y, walk.z));
    }
    const bool moving = m * MaxForwardSpeed != 0.0f;
    const bool running = m > RunThreshold;
    if (animator)
        animator->SetFloat("speed", !moving ? 0.0f : (running ? 2.0f : 1.0f));
    Footsteps(step, moving ? 1.0f : 0.0f, running);
}

// The timer runs on below zero while the mech stands, so the first step after a long enough stop
// sounds at once. It is rearmed only when a footstep clip was found.
void MechController::Footsteps(float step, float speed, bool running) {
    nextStepTime -= step;
    if (nextStepTime > 0.0f || speed == 0.0f || !sounds)
        return;
    std::shared_ptr<engine::AudioClip> footstep = NextClip(sounds->FootStepClips);
    if (!footstep)
        return;
    if (sounds->FootSteps)
        sounds->FootSteps->PlayOneShot(footstep);
    if (std::shared_ptr<engine::AudioClip> leg = NextClip(sounds->LegsMoveClips); leg && sounds->LegMoves)
        sounds->LegMoves->PlayOneShot(leg);
    nextStepTime = running ? RunSoundInteval : WalkSoundInterval;
}

// The cabin's world rotation is read before the legs turn and written back after.
// MoveAccordingToCameraDiraction relies on this: if the cabin turned along, the stick's frame
// would turn with the legs and a sideways stick would keep the mech circling.
void MechController::TurnLegs(const Quaternion& rotation) {
    engine::Transform* cabinTransform = cabin ? cabin->Cabin() : nullptr;
    const Quaternion cabinRotation = cabinTransform ? cabinTransform->rotation() : Quaternion::identity;
    transform()->SetRotation(rotation);
    if (cabinTransform)
        cabinTransform->SetRotation(cabinRotation);
}

Vector3 MechController::MoveAccordingToCameraDiraction(float deltaTime) {
    const engine::Transform* frame = cabin ? cabin->Cabin() : transform();
    Vector3 d = frame->forward().normalized() * move.y + frame->right().normalized() * move.x;
    d.y = 0.0f;
    // A zero direction gives LookRotation nothing to face, so the legs stay as they are. With a
    // 0.02 s step the blend covers 0.06 of the remaining turn.
    if (d != Vector3::zero)
        TurnLegs(Quaternion::Lerp(transform()->rotation(), Quaternion::LookRotation(d, Vector3::up),
                                  deltaTime * 3.0f));
    return d;
}

std::optional<Vector3> MechController::GetGroundHit(float raycastDistance) {
    const Vector3 origin = transform()->position() + Vector3::up * ProbeLift;
    const int count = engine::Physics::BoxCastNonAlloc(origin + BoxCast.center, BoxCast.size(), Vector3::down,
                                                       hits, transform()->rotation(), raycastDistance,
                                                       groundMask, engine::QueryTriggerInteraction::Ignore);
    std::optional<Vector3> nearest;
    float nearestDistance = 0.0f;
    // The hits come in no set order, so the whole list is searched for the nearest.
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits[static_cast<size_t>(i)];
        const engine::Collider* collider = hit.collider();
        // The mech's own collider would otherwise count as ground.
        if (!collider || collider->gameObject() == gameObject())
            continue;
        if (!nearest || hit.distance() < nearestDistance) {
            nearest = hit.point();
            nearestDistance = hit.distance();
        }
    }
    return nearest;
}

bool MechController::IsGrounded() {
    const std::optional<Vector3> ground = GetGroundHit(GroundedProbe);
    // With the mech at height 10, ground at 9.2 passes and ground at 8.5 fails, though the probe
    // reaches it.
    return ground && transform()->position().y - ground->y <= NearGround;
}

// More than a query: a true result has already fired the shock wave, 0.1 above the ground, so
// callers must test their other conditions first.
bool MechController::TryLand() {
    const std::optional<Vector3> ground = GetGroundHit(LandingProbe);
    const Vector3 position = transform()->position();
    if (!ground || position.y - ground->y > NearGround)
        return false;
    ActivateShockwave(Vector3(position.x, ground->y + 0.1f, position.z));
    return true;
}

void MechController::ActivateShockwave(const Vector3& position) {
    if (shockWave)
        shockWave->Activate(position);
}

void MechController::SetActiveFallingEffect(bool active) {
    if (FallingEffect)
        FallingEffect->SetActive(active);
}

}  // namespace game
