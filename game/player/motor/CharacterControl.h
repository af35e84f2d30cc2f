// CharacterControl: the third-person locomotion motor of every human, the player and the NPCs. The
// animator moves the character: the motor picks the animator's parameters from the desired move, keeps the
// body's horizontal velocity equal to the animation's motion on the ground, adds the extra turn, jumps,
// pulls the body down harder in the air, sprints on energy and plays footsteps. NPCs keep optimizedForAI
// (always grounded, no leg cycle, no footsteps); the player's template clears it.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ProjectSettings.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class CapsuleCollider;
class RaycastHit;
class Rigidbody;
}  // namespace engine

namespace game {

class EnergyScript;
class PlayerAnimatorHandler;

class CharacterControl : public engine::MonoBehaviour {
public:
    CharacterControl();
    CharacterControl(const CharacterControl& other) = default;

    bool optimizedForAI = true;
    engine::LayerMask groundRaycastMask = ~0u;
    float maxAirborneMoveForce = 300.0f;
    float m_MovingTurnSpeed = 360.0f;
    float m_StationaryTurnSpeed = 180.0f;
    float m_JumpPower = 12.0f;
    float m_GravityMultiplier = 2.0f;
    float m_RunCycleLegOffset = 0.2f;
    float m_MoveSpeedMultiplier = 1.0f;
    float m_AnimSpeedMultiplier = 1.0f;
    float m_StepInterval = 1.0f;
    bool footsSoundActive = false;
    std::vector<std::shared_ptr<engine::AudioClip>> m_FootstepSounds;
    // Only the player's motor writes "OnGround".
    bool _isPlayer = false;

    void Awake() override;
    void OnAnimatorMove() override;

    // One motor step. move is in world space, its length the wanted speed fraction (at most 1); a deltaTime
    // of -1 means the frame time.
    void Move(engine::Vector3 move, bool runFast, bool crouch, bool jump,
              const engine::Vector3& cameraForward, float deltaTime);

    bool Grounded() const { return m_IsGrounded; }
    // The ground ray: 0.5 m straight down from 0.3 m above the feet, triggers ignored.
    bool IsGroundedRaw(engine::RaycastHit& hit) const;
    // Sprinting: "Forward" above 1.5.
    bool RunningFast() const;

    // Let the extra turn apply to an NPC too (its walker sets it).
    bool ApplyRotationForAI() const { return applyRotationForAI; }
    void SetApplyRotationForAI(bool value) { applyRotationForAI = value; }
    // Suppresses the extra turn; the player's controller sets it each frame.
    bool BlockRotation() const { return blockRotation; }
    void SetBlockRotation(bool value) { blockRotation = value; }
    // Added to the root-motion velocity on the ground (a stagger's push).
    engine::Vector3 ExtraVelocity() const { return extraVelocity; }
    void SetExtraVelocity(const engine::Vector3& value) { extraVelocity = value; }

    bool PreventFastRun() const { return preventFastRun; }

    static void Describe(engine::TypeBuilder<CharacterControl>& t);

private:
    void CheckGroundStatus();
    void HandleGroundedMovement(bool crouch, bool jump, bool sprint);
    void HandleAirborneMovement();
    void UpdateAnimator(const engine::Vector3& move, bool sprint, float deltaTime);
    void ProgressStepCycle(float speed, float deltaTime);
    void PlayFootStepAudio();
    float EnergyFraction() const;
    void SetRootMotion(bool on);

    int forwardHash, turnHash, crouchHash, onGroundHash, jumpHash, jumpLegHash;

    // Runtime state
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<EnergyScript> energy;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::CapsuleCollider> capsule;
    float capsuleHeight = 0.0f;
    engine::Vector3 capsuleCenter;
    bool applyRotationForAI = false;
    bool blockRotation = false;
    engine::Vector3 extraVelocity;
    bool m_IsGrounded = true;
    engine::Vector3 m_GroundNormal = engine::Vector3::up;
    float m_TurnAmount = 0.0f;
    float m_ForwardAmount = 0.0f;
    bool m_Crouching = false;
    float m_StepCycle = 0.0f;
    float m_NextStep = 0.0f;
    bool preventFastRun = false;
    bool m_GateOpen = false;
    float duration = 0.7f;
};

}  // namespace game
