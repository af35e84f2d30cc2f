/*
 * Turns a movement request into animation, and animation back into motion of the body. Move makes
 * the request local, checks the ground, handles a jump or the air and feeds the animator.
 * OnAnimatorMove later converts the animation's root displacement into velocity and turns the
 * body, using the grounded flag, forward amount and turn amount Move left behind. Root motion
 * therefore sets the horizontal speed on the ground, while physics and a small steering force do
 * so in the air. Footsteps are paced from the same movement.
 */
#include "game/player/motor/CharacterControl.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/motor/PlayerAnimatorHandler.h"

namespace game {

using engine::Vector3;

CharacterControl::CharacterControl()
    : forwardHash(engine::Animator::StringToHash("Forward")),
      turnHash(engine::Animator::StringToHash("Turn")),
      crouchHash(engine::Animator::StringToHash("Crouch")),
      onGroundHash(engine::Animator::StringToHash("OnGround")),
      jumpHash(engine::Animator::StringToHash("Jump")),
      jumpLegHash(engine::Animator::StringToHash("JumpLeg")) {}

void CharacterControl::Describe(engine::TypeBuilder<CharacterControl>& t) {
    engine::Field(t, "optimizedForAI", &CharacterControl::optimizedForAI);
    engine::Field(t, "groundRaycastMask", &CharacterControl::groundRaycastMask);
    engine::Field(t, "maxAirborneMoveForce", &CharacterControl::maxAirborneMoveForce);
    engine::Field(t, "m_MovingTurnSpeed", &CharacterControl::m_MovingTurnSpeed);
    engine::Field(t, "m_StationaryTurnSpeed", &CharacterControl::m_StationaryTurnSpeed);
    engine::Field(t, "m_JumpPower", &CharacterControl::m_JumpPower);
    engine::Field(t, "m_GravityMultiplier", &CharacterControl::m_GravityMultiplier);
    engine::Field(t, "m_RunCycleLegOffset", &CharacterControl::m_RunCycleLegOffset);
    engine::Field(t, "m_MoveSpeedMultiplier", &CharacterControl::m_MoveSpeedMultiplier);
    engine::Field(t, "m_AnimSpeedMultiplier", &CharacterControl::m_AnimSpeedMultiplier);
    engine::Field(t, "m_StepInterval", &CharacterControl::m_StepInterval);
    engine::Field(t, "footsSoundActive", &CharacterControl::footsSoundActive);
    engine::Field(t, "m_FootstepSounds", &CharacterControl::m_FootstepSounds);
    engine::Field(t, "_isPlayer", &CharacterControl::_isPlayer);
}

// Components that are missing leave empty references, which the later methods test before use.
// Rotation is frozen so that collisions can't tip the body over; turning is done through the
// transform instead.
void CharacterControl::Awake() {
    engine::GameObject* o = gameObject();
    audioSource = o->GetComponent<engine::AudioSource>();
    animatorHandler = CustomUnityExtensions::GetComponentSafe<PlayerAnimatorHandler>(o);
    energy = o->GetComponent<EnergyScript>();
    animator = o->GetComponent<engine::Animator>();
    rigidbody = o->GetComponent<engine::Rigidbody>();
    capsule = o->GetComponent<engine::CapsuleCollider>();
    if (capsule) {
        capsuleHeight = capsule->height();
        capsuleCenter = capsule->center();
    }
    if (rigidbody)
        rigidbody->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
}

// A character without an energy component counts as full, so its sprint never locks.
float CharacterControl::EnergyFraction() const {
    return energy ? energy->GetCurrentEnergy() : 1.0f;
}

void CharacterControl::SetRootMotion(bool on) {
    if (animator)
        animator->SetApplyRootMotion(on);
}

// The request arrives in world space. A deltaTime of exactly -1 is a marker for the current
// frame's time.
void CharacterControl::Move(Vector3 move, bool runFast, bool crouch, bool jump, const Vector3& cameraForward,
                            float deltaTime) {
    if (deltaTime == -1.0f)
        deltaTime = engine::Time::deltaTime();
    engine::Transform* t = transform();

    bool sprint = runFast;
    if (runFast && animatorHandler && animatorHandler->WalkTreeBlend().TargetValue == 0.0f &&
        animatorHandler->GroundedState().Running()) {
        // The sprint runs where the stick points (straight ahead of the camera with the stick at rest).
        Vector3 heading(move.x, 0.0f, move.z);
        // 0.01 is a squared length, so a stick deflection under 0.1 counts as rest.
        if (heading.sqrMagnitude() < 0.01f)
            heading = cameraForward;
        // A zero heading, possible when the camera vector has no length either, keeps the present
        // facing.
        if (heading.sqrMagnitude() > 0.0f)
            t->LookAt(t->position() + heading);
        // After the turn the full forward vector replaces the request, so even a slight stick
        // deflection sprints at full strength.
        move = t->forward();
        if (preventFastRun) {
            sprint = false;
        } else if (energy) {
            energy->ConsumeFastRunEnergy(deltaTime);
        }
        // Two thresholds keep the sprint from flickering around one value. At 0.04 it locks, at
        // 0.10 it is still locked, and above 0.15 it is released. The release test stands outside
        // this block so that energy recovered while not sprinting counts too.
        if (EnergyFraction() < 0.05f)
            preventFastRun = true;
    }
    if (preventFastRun && EnergyFraction() > 0.15f)
        preventFastRun = false;

    // Only longer vectors are shortened, so a partial deflection keeps its slower speed.
    if (move.magnitude() > 1.0f)
        move.Normalize();
    move = t->InverseTransformDirection(move);
    // A kinematic body skips the ground check and keeps its last grounded flag and normal.
    if (rigidbody && rigidbody->isKinematic())
        SetRootMotion(false);
    else
        CheckGroundStatus();
    move = Vector3::ProjectOnPlane(move, m_GroundNormal);
    // The angle from straight ahead in radians: on level ground a local (0, 0, 1) gives 0 and (1,
    // 0, 0) gives about 1.57.
    m_TurnAmount = std::atan2(move.x, move.z);
    m_ForwardAmount = move.z;

    // This comes before UpdateAnimator because a jump clears the grounded flag, and the animator
    // should see that in the same frame.
    if (m_IsGrounded)
        HandleGroundedMovement(crouch, jump, sprint);
    else
        HandleAirborneMovement();
    UpdateAnimator(move, sprint, deltaTime);
}

// The ray starts 0.3 above the origin so that it doesn't begin inside the floor; with an upright
// body its length of 0.5 reaches 0.2 below the origin. Triggers don't count as ground.
bool CharacterControl::IsGroundedRaw(engine::RaycastHit& hit) const {
    const engine::Transform* t = transform();
    return engine::Physics::Raycast(t->position() + t->up() * 0.3f, Vector3::down, hit, 0.5f,
                                    static_cast<int>(groundRaycastMask.value),
                                    engine::QueryTriggerInteraction::Ignore);
}

void CharacterControl::CheckGroundStatus() {
    // Characters in this mode save the raycast and count as standing on level ground.
    if (optimizedForAI) {
        m_IsGrounded = true;
        m_GroundNormal = Vector3::up;
        SetRootMotion(true);
        return;
    }
    engine::RaycastHit hit;
    if (IsGroundedRaw(hit)) {
        m_IsGrounded = true;
        m_GroundNormal = hit.normal();
        SetRootMotion(true);
    } else {
        m_IsGrounded = false;
        m_GroundNormal = Vector3::up;
        SetRootMotion(false);
    }
}

// A jump needs the grounded animation state to be running and is refused while crouching. It
// replaces the vertical speed and keeps the horizontal one; from a sprint, a jump power of 6
// becomes 9.3.
void CharacterControl::HandleGroundedMovement(bool crouch, bool jump, bool sprint) {
    if (!jump || crouch || !animatorHandler || !animatorHandler->GroundedState().Running())
        return;
    float speed = m_JumpPower;
    if (sprint) {
        animatorHandler->TriggerFrontFlip();
        speed = m_JumpPower * 1.55f;
    }
    if (rigidbody) {
        const Vector3 v = rigidbody->velocity();
        rigidbody->SetVelocity({v.x, speed, v.z});
    }
    // With the flag cleared, OnAnimatorMove leaves the take-off velocity alone until a later
    // ground check sets it again.
    m_IsGrounded = false;
    SetRootMotion(false);
}

void CharacterControl::HandleAirborneMovement() {
    if (!rigidbody)
        return;
    const Vector3 gravity = engine::Physics::gravity();
    // Only the part beyond normal gravity is added here. With gravity -9.81 and a multiplier of 2
    // that is -9.81, which the division below reduces to -0.981.
    Vector3 force = gravity * m_GravityMultiplier - gravity;
    const engine::Transform* t = transform();
    // The push stops once the local forward speed reaches 1, so steering can't keep accelerating
    // the body forwards.
    if (t->InverseTransformDirection(rigidbody->velocity()).z < 1.0f)
        force += t->forward() * maxAirborneMoveForce * m_ForwardAmount;
    rigidbody->AddForce(force / 10.0f, engine::ForceMode::Force);
}

void CharacterControl::UpdateAnimator(const Vector3& move, bool sprint, float deltaTime) {
    if (!animator)
        return;
    // A sprint aims at 2, beyond the 1 that ordinary movement can reach; the 0.1 damping blends
    // towards the value over several frames.
    animator->SetFloat(forwardHash, sprint ? 2.0f : m_ForwardAmount, 0.1f, deltaTime);
    animator->SetFloat(turnHash, sprint ? 0.0f : m_TurnAmount, 0.1f, deltaTime);
    animator->SetBool(crouchHash, m_Crouching);
    // A player attached to a parent is shown as standing even when the ray finds no ground;
    // m_IsGrounded itself is unchanged.
    if (_isPlayer)
        animator->SetBool(onGroundHash, m_IsGrounded || transform()->parent() != nullptr);
    if (!m_IsGrounded && rigidbody)
        animator->SetFloat(jumpHash, rigidbody->velocity().y);

    // The kick gate mutes footsteps while a kick plays.
    if (animatorHandler && animatorHandler->Kick() && m_IsGrounded) {
        // Each kick frame on the ground restarts the countdown, so footsteps stay muted for about
        // 0.7 s after the last one.
        m_GateOpen = true;
        duration = 0.7f;
    }
    if (m_GateOpen && duration > 0.0f) {
        duration -= deltaTime;
        if (duration <= 0.0f) {
            m_GateOpen = false;
            duration = 0.7f;
        }
    }

    if (!optimizedForAI) {
        // Wrapping leaves the position within the current loop: 3.4 loops with an offset of 0.2
        // give 0.6, the second half, so a forward amount of 0.8 is written as -0.8. In the air the
        // last value stays.
        const float cycle = engine::Mathf::Repeat(
            animator->GetCurrentAnimatorStateInfo(0).normalizedTime + m_RunCycleLegOffset, 1.0f);
        if (m_IsGrounded)
            animator->SetFloat(jumpLegHash, cycle >= 0.5f ? -m_ForwardAmount : m_ForwardAmount);
        ProgressStepCycle(move.magnitude(), deltaTime);
    }
    animator->SetSpeed(m_IsGrounded && move.sqrMagnitude() > 0.0f ? m_AnimSpeedMultiplier : 1.0f);
}

// Adds up speed times time, so faster movement brings steps closer together: at speed 1 and an
// interval of 0.5 one falls about every half second. A body with no velocity adds nothing, even if
// movement is requested.
void CharacterControl::ProgressStepCycle(float speed, float deltaTime) {
    if (rigidbody && rigidbody->velocity().sqrMagnitude() > 0.0f)
        m_StepCycle += speed * deltaTime;
    if (m_StepCycle <= m_NextStep)
        return;
    m_NextStep = m_StepCycle + m_StepInterval;
    if (footsSoundActive)
        PlayFootStepAudio();
}

void CharacterControl::PlayFootStepAudio() {
    if (!m_IsGrounded || m_GateOpen || !audioSource || m_FootstepSounds.size() < 2)
        return;
    if (animatorHandler && animatorHandler->FightMachine().Running())
        return;
    if (animator && animator->GetCurrentAnimatorStateInfo(0).IsTag("AdvancedFight"))
        return;
    // Slot 0 holds the clip played last, so the pick starts at 1 and the swap below stores the new
    // one there. This avoids playing a clip twice in a row and is why at least two are needed.
    const size_t n = static_cast<size_t>(engine::Random::Range(1, static_cast<int>(m_FootstepSounds.size())));
    audioSource->PlayOneShot(m_FootstepSounds[n]);
    std::swap(m_FootstepSounds[n], m_FootstepSounds[0]);
}

void CharacterControl::OnAnimatorMove() {
    if (!animator || !rigidbody || rigidbody->isKinematic())
        return;
    const float dt = engine::Time::deltaTime();
    if (m_IsGrounded && dt > 0.0f) {
        // Displacement divided by time gives velocity: 0.05 in 0.02 s is 2.5 at a multiplier of 1.
        // The dt test avoids dividing by zero in a paused game, and the vertical speed stays with
        // physics.
        const Vector3 v = animator->deltaPosition() * m_MoveSpeedMultiplier / dt + extraVelocity;
        rigidbody->SetVelocity({v.x, rigidbody->velocity().y, v.z});
    }
    const bool turns =
        (!optimizedForAI && animatorHandler && animatorHandler->WalkTreeBlend().TargetValue == 0.0f) ||
        applyRotationForAI;
    if (!blockRotation && turns && dt > 0.0f) {
        // The forward amount blends the two rates. With 180 standing and 360 moving, 0.5 gives
        // 270; a turn amount of 0.5 over 0.02 s then rotates by 2.7 degrees.
        const float turnSpeed =
            engine::Mathf::Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
        transform()->Rotate(Vector3(0.0f, m_TurnAmount * turnSpeed * dt, 0.0f));
    }
}

// The threshold lies between the 1 of ordinary movement and the 2 UpdateAnimator aims at in a
// sprint.
bool CharacterControl::RunningFast() const {
    return animatorHandler && animatorHandler->Forward() > 1.5f;
}

}  // namespace game
