/*
 * Cross-fades the animator into a movement's first animation, then matches the animator's state
 * hashes against the movement's animations to learn which one plays and how far it is. Run starts
 * a movement, UpdateStates must be called each frame to refresh the timing, and Clear ends it
 * without touching the animator. MustExit and MustRagdollize merely report from that timing; the
 * owner has to act on them. Events are raised after the fields have changed, so subscribers
 * already see the new state.
 */
#include "game/player/melee/FightMovementHandler.h"

#include "engine/core/Time.h"
#include "game/core/health/Health.h"

namespace game {

namespace {
constexpr float kDefaultTransition = 0.25f;
// Stands in for the remaining time until the first real timing arrives, so that a movement just
// started doesn't look finished.
constexpr float kNoEnd = 999.0f;
}  // namespace

FightMovementHandler::FightMovementHandler(engine::Animator* animator, Health* health)
    : animator(animator), health(health) {}

// A null movement or one without animations leaves the current one running. A running movement is
// replaced directly, and subscribers get old and new in one event.
void FightMovementHandler::Run(FightMovementDefinition* movement) {
    if (!movement || movement->animations.empty())
        return;
    runTime = engine::Time::time();
    runFrame = engine::Time::frameCount();
    FightMovementDefinition* old = definition;
    game::AnimationDefinition* oldAnimation = animation;
    definition = lastDefinition = movement;
    animation = &movement->animations.front();
    if (animator)
        animator->CrossFade(
            animation->Hash(),
            animation->useCustomTransition ? animation->customTransitionDuration : kDefaultTransition, 0);
    exceedAnimationTime = 0.0f;
    remainingAnimationTime = kNoEnd;
    isInTransition = true;
    OnMovementChange.Raise(old, definition);
    OnAnimationChange.Raise(oldAnimation, animation);
}

void FightMovementHandler::UpdateStates() {
    // In the frame of Run the animator may not report the new state yet; matching then would find
    // nothing and clear the movement at once.
    if (!definition || !animation || runFrame == engine::Time::frameCount() || !animator)
        return;
    const engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    const engine::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    // The next state is tried before the current one, because during a blend it is the animation
    // being entered. A hash of 0 means no blend is under way. A match with another animation of
    // the movement is a combo step.
    if (next.fullPathHash != 0 && next.fullPathHash == animation->Hash()) {
        UseTiming(next);
    } else if (game::AnimationDefinition* other = next.fullPathHash ? Find(next.fullPathHash) : nullptr) {
        SetAnimation(other);
        UseTiming(next);
    } else if (current.fullPathHash == animation->Hash()) {
        UseTiming(current);
    } else if (game::AnimationDefinition* other = Find(current.fullPathHash)) {
        SetAnimation(other);
        UseTiming(current);
    } else {
        // Neither state belongs to the movement, so the animator has left it.
        Clear();
        return;
    }
    // A subscriber may have cleared the movement.
    if (definition)
        isInTransition = animator->IsInTransition(0);
}

void FightMovementHandler::UseTiming(const engine::AnimatorStateInfo& info) {
    // A 2 second state at normalized time 0.75 gives 1.5 seconds played and 0.5 remaining. Past
    // 1.0 the remaining time turns negative, which still satisfies MustExit.
    exceedAnimationTime = info.length * info.normalizedTime;
    remainingAnimationTime = info.length * (1.0f - info.normalizedTime);
}

void FightMovementHandler::SetAnimation(game::AnimationDefinition* next) {
    game::AnimationDefinition* old = animation;
    animation = next;
    OnAnimationChange.Raise(old, next);
}

game::AnimationDefinition* FightMovementHandler::Find(int hash) const {
    if (!definition)
        return nullptr;
    for (game::AnimationDefinition& a : definition->animations)
        if (a.Hash() == hash)
            return &a;
    return nullptr;
}

// All fields are reset before the events go out. Clearing while idle raises nothing.
void FightMovementHandler::Clear() {
    FightMovementDefinition* old = definition;
    game::AnimationDefinition* oldAnimation = animation;
    definition = nullptr;
    animation = nullptr;
    exceedAnimationTime = 0.0f;
    remainingAnimationTime = 0.0f;
    isInTransition = false;
    if (old)
        OnMovementChange.Raise(old, nullptr);
    if (oldAnimation)
        OnAnimationChange.Raise(oldAnimation, nullptr);
}

bool FightMovementHandler::MustExit() const {
    return animation && !isInTransition && remainingAnimationTime <= animation->maxRemainExitTime;
}

bool FightMovementHandler::MustRagdollize() const {
    // The time compared is that of the current animation, so it starts afresh with each combo
    // step.
    return definition && WillRagdollize(definition) && exceedAnimationTime >= definition->ragdollTime;
}

bool FightMovementHandler::WillRagdollize(const FightMovementDefinition* movement) const {
    if (!movement)
        movement = definition;
    if (!movement)
        return false;
    // Death turns any movement into one that ends in a ragdoll, whatever its own flag says.
    return movement->alwaysRagdollize || (health && health->Dead());
}

}  // namespace game
