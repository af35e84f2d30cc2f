/*
 * Turns a strike or grab on this character into a reaction movement, a ragdoll or nothing.
 * HandleHit picks the reaction and leaves it pending in handleHit and hitMovementDefinition;
 * Update later starts it on the movement handler and follows it to its exit or ragdoll.
 * RunCustomMovement skips the pending step and starts a grab at once. During kinematic animations
 * LateUpdate places the body on the simulated victim.
 */
#include "game/player/melee/HitHandler.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/melee/AnimationSimulator.h"
#include "game/player/melee/HitResolver.h"
#include "game/player/melee/KinematicAnimationSwitch.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/FlyController.h"
#include "game/player/modules/GlideController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/RigidbodyHelper.h"
#include "game/player/powers/MagicShield.h"
#include "game/player/ragdoll/RagdollHelper.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

namespace {
constexpr float kGroundedFade = 0.25f;

template <typename M>
bool Runs(const engine::Ref<M>& module) {
    // An absent module counts as not running, so characters may lack any of the optional ones.
    return module && module->Running();
}
}  // namespace

HitHandler::~HitHandler() = default;

void HitHandler::Awake() {
    engine::GameObject* o = gameObject();
    magicShield = o->GetComponent<MagicShield>();
    animator = GetComponentSafe<engine::Animator>(o);
    rigidbody = GetComponentSafe<engine::Rigidbody>(o);
    rigidbodyHelper = GetComponentSafe<RigidbodyHelper>(o);
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(o);
    health = GetComponentSafe<Health>(o);
    ragdollHelper = GetComponentSafe<RagdollHelper>(o);
    characterControl = GetComponentSafe<CharacterControl>(o);
    glideController = o->GetComponent<GlideController>();
    climbController = o->GetComponent<ClimbController>();
    ropeController = o->GetComponent<RopeController>();
    flyController = o->GetComponent<FlyController>();
    // Built after the lookups above because it takes the animator and health found there. The
    // subscription is undone in OnDestroy.
    movementHandler = std::make_unique<FightMovementHandler>(animator.get(), health.get());
    movementHandler->OnAnimationChange.Add(this, &HitHandler::OnAnimationChange);
}

AnimationSimulator* HitHandler::Simulator() {
    // Looked up at the first kinematic reaction: only grabs need it.
    if (!animationSimulator)
        animationSimulator = ServiceLocator::Get<AnimationSimulator>(false);
    return animationSimulator.get();
}

void HitHandler::OnDestroy() {
    if (movementHandler)
        movementHandler->OnAnimationChange.Remove(this, &HitHandler::OnAnimationChange);
}

// Returns true when the strike lands, even without a reaction, and false when it is ignored: the
// character is already a ragdoll or bound to become one, or the shield blocks it. Gliding,
// climbing, flying and rope use are handled before the shield is asked.
bool HitHandler::HandleHit(const FightHitDefinition& hit, engine::Transform* aggressor) {
    if (WillRagdoll() || (ragdollHelper && ragdollHelper->Ragdolled()))
        return false;
    if (Runs(glideController) || Runs(climbController) || Runs(flyController)) {
        if (ragdollHelper)
            ragdollHelper->SetRagdolled(true);
        return true;
    }
    if (Runs(ropeController)) {
        // On a rope being pulled the strike just stops the rope module; otherwise the character
        // drops as a ragdoll.
        if (animatorHandler && animatorHandler->PullRope())
            ropeController->Stop();
        else if (ragdollHelper)
            ragdollHelper->SetRagdolled(true);
        return true;
    }
    if (IsInjuryBlockedByAbility())
        return false;

    // The resolver is looked up at the first strike: characters that are never struck need none.
    if (!hitResolver)
        hitResolver = ServiceLocator::Get<HitResolver>();
    hitMovementDefinition = hitResolver ? hitResolver->ResolveHit(hit, aggressor, transform()) : nullptr;
    // A strike the table has no reaction for still lands, without a reaction.
    handleHit = hitMovementDefinition != nullptr;
    engine::Vector3 push;
    if (hit.power == FightHitPower::Stagger && aggressor) {
        // The push follows the aggressor's facing turned by the hit's yaw offset, not the line
        // between the two. A yaw of 90 with an offset of 90 gives 180, the opposite of world
        // forward. The direction is kept, as RagdollWithVelocity uses it later.
        engine::Vector3 euler = aggressor->rotation().eulerAngles();
        euler.y += hit.yAngleOffset;
        ragdollDirection = engine::Quaternion::Euler(euler) * engine::Vector3::forward;
        push = ragdollDirection * RagdollSpeed;
    }
    // Set for weaker strikes too, so an earlier stagger push is replaced by the default vector.
    if (characterControl)
        characterControl->SetExtraVelocity(push);
    return true;
}

void HitHandler::RunCustomMovement(const std::string& tid) {
    if (!hitResolver)
        hitResolver = ServiceLocator::Get<HitResolver>();
    FightMovementDefinition* movement =
        hitResolver ? hitResolver->ResolveCustomMovementDefinition(tid) : nullptr;
    // Drops a pending strike reaction; otherwise the next Update would start it over the grab.
    handleHit = false;
    hitMovementDefinition = nullptr;
    if (!movement) {
        engine::Debug::LogErrorFormat("Grab movement '{0}' is missing from the fight movements.", tid);
        return;
    }
    movementHandler->Run(movement);
}

void HitHandler::Interrupt() {
    if (!Running())
        return;
    movementHandler->Clear();
    CrossFadeToGrounded();
}

// Also drops the pending reaction and the push. Unlike Interrupt it starts no blend to the
// grounded state, which suits a body the ragdoll has taken over.
void HitHandler::Clear() {
    if (movementHandler)
        movementHandler->Clear();
    handleHit = false;
    hitMovementDefinition = nullptr;
    if (characterControl)
        characterControl->SetExtraVelocity(engine::Vector3::zero);
}

bool HitHandler::Running() {
    // A pending reaction counts as running, which covers the time between the strike and the
    // Update that starts it.
    return handleHit || (movementHandler && movementHandler->Definition());
}

bool HitHandler::MustExit() const {
    return !handleHit && movementHandler && movementHandler->MustExit();
}

bool HitHandler::WillRagdoll() {
    if (!movementHandler)
        return false;
    // The pending reaction is asked about only while handleHit is set, since hitMovementDefinition
    // keeps its value after the reaction has started.
    return movementHandler->WillRagdollize() ||
           (handleHit && movementHandler->WillRagdollize(hitMovementDefinition));
}

bool HitHandler::RunningKinematic() const {
    const game::AnimationDefinition* current =
        movementHandler ? movementHandler->AnimationDefinition() : nullptr;
    return current && current->kinematic;
}

bool HitHandler::IsInjuryBlockedByAbility() const {
    return magicShield && magicShield->IsInjuryBlockRequest();
}

void HitHandler::Update() {
    if (!movementHandler)
        return;
    // The ragdoll has the body now, so the movement, any pending reaction and the push are all
    // dropped.
    if (ragdollHelper && ragdollHelper->VeryRagdolled()) {
        Clear();
        return;
    }
    movementHandler->UpdateStates();
    // A pending reaction replaces whatever movement is playing. Update returns right after
    // starting it, as its timing is not known before a later UpdateStates.
    if (handleHit) {
        handleHit = false;
        movementHandler->Run(hitMovementDefinition);
        return;
    }
    if (!movementHandler->Definition())
        return;
    // Exit is tested first, so a movement that reaches its exit window and its ragdoll time in the
    // same frame goes back to grounded.
    if (movementHandler->MustExit()) {
        movementHandler->Clear();
        CrossFadeToGrounded();
    } else if (movementHandler->MustRagdollize()) {
        RagdollWithVelocity();
        // Cleared only after RagdollWithVelocity, which reads the current movement and needs it to
        // be non-null.
        movementHandler->Clear();
    }
}

void HitHandler::RagdollWithVelocity() {
    const FightMovementDefinition* movement = movementHandler->Definition();
    engine::Vector3 velocity;
    if (movement->useCustomRagdollSpeed) {
        // The custom speed is in the victim's local frame and replaces the strike direction and
        // animation motion entirely.
        velocity = transform()->TransformDirection(movement->ragdollSpeed);
    } else {
        velocity = ragdollDirection * RagdollSpeed;
        const float dt = engine::Time::deltaTime();
        // Carries the animation's own motion into the ragdoll: 0.05 units moved in a 0.02 second
        // frame adds 2.5 units per second. The test avoids a division by zero when no time has
        // passed.
        if (animator && dt > 0.0f)
            velocity += animator->deltaPosition() / dt;
    }
    if (!ragdollHelper)
        return;
    ragdollHelper->SetRagdolled(true);
    ragdollHelper->SetRagdollVelocity(velocity);
}

void HitHandler::CrossFadeToGrounded() {
    if (animatorHandler)
        animatorHandler->GroundedState().RunCrossFixed(kGroundedFade);
}

void HitHandler::OnAnimationChange(game::AnimationDefinition* oldAnimation,
                                   game::AnimationDefinition* newAnimation) {
    // The simulator is passed as a callable, so the switch can look it up when it needs it.
    SwitchKinematicAnimation(
        oldAnimation, newAnimation, rigidbodyHelper.get(), this, [this] { return Simulator(); },
        SimulatedRole::Victim());
}

// Copies the simulated victim's pose after the frame's Update calls, so it overrides what they did
// to the transform. It reads the stored simulator without looking it up, and does nothing until
// Simulator has found one.
void HitHandler::LateUpdate() {
    if (!RunningKinematic() || !animationSimulator || !animationSimulator->victimAnimator)
        return;
    const engine::Transform* simulated = animationSimulator->victimAnimator->transform();
    transform()->SetPositionAndRotation(simulated->position(), simulated->rotation());
}

}  // namespace game
