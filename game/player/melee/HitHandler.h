// HitHandler: the victim side of melee, on the player and on every NPC human. A strike asks it to accept
// the hit: it refuses what the character cannot take, knocks a gliding, climbing, flying or roped
// character into ragdoll, or makes the reaction that the scene's HitResolver picks pending; the reaction
// starts on the next frame and may end in a ragdoll. A grab makes the victim play a movement in step with
// the attacker's, posed by the simulated victim.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/player/melee/FightMovementHandler.h"

namespace engine {
class Rigidbody;
}

namespace game {

class AnimationSimulator;
class CharacterControl;
class ClimbController;
class FlyController;
class GlideController;
class Health;
class HitResolver;
class MagicShield;
class PlayerAnimatorHandler;
class RagdollHelper;
class RigidbodyHelper;
class RopeController;

class HitHandler : public engine::MonoBehaviour {
public:
    static constexpr float RagdollSpeed = 1.0f;

    HitHandler() = default;
    // A copy starts idle and finds its own parts when it is created.
    HitHandler(const HitHandler& other) : engine::MonoBehaviour(other) {}
    ~HitHandler() override;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Accepts or refuses a strike; the attacker applies the damage only when it is accepted.
    virtual bool HandleHit(const FightHitDefinition& hit, engine::Transform* aggressor);
    // Starts the victim's movement of a grab at once, dropping a pending hit.
    void RunCustomMovement(const std::string& tid);
    // Leaves the running reaction for Grounded; a pending one stays pending.
    void Interrupt();
    // Clears the movement and the pending reaction and stops the stagger push.
    void Clear();

    // A reaction movement runs or one is pending.
    virtual bool Running();
    // No reaction is pending and the running one is at its exit window.
    bool MustExit() const;
    // The running or pending reaction ends in a ragdoll.
    virtual bool WillRagdoll();
    bool RunningKinematic() const;
    bool IsInjuryBlockedByAbility() const;

    FightMovementHandler* MovementHandler() const { return movementHandler.get(); }
    const engine::Vector3& RagdollDirection() const { return ragdollDirection; }

private:
    AnimationSimulator* Simulator();
    void OnAnimationChange(game::AnimationDefinition* oldAnimation, game::AnimationDefinition* newAnimation);
    void RagdollWithVelocity();
    void CrossFadeToGrounded();

    // Runtime state
    engine::Ref<MagicShield> magicShield;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<RigidbodyHelper> rigidbodyHelper;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<Health> health;
    engine::Ref<RagdollHelper> ragdollHelper;
    engine::Ref<CharacterControl> characterControl;
    engine::Ref<GlideController> glideController;
    engine::Ref<ClimbController> climbController;
    engine::Ref<RopeController> ropeController;
    engine::Ref<FlyController> flyController;
    engine::Ref<HitResolver> hitResolver;
    engine::Ref<AnimationSimulator> animationSimulator;
    std::unique_ptr<FightMovementHandler> movementHandler;
    FightMovementDefinition* hitMovementDefinition = nullptr;
    bool handleHit = false;
    engine::Vector3 ragdollDirection;
};

}  // namespace game
