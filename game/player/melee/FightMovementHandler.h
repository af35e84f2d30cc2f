// FightMovementHandler: plays one fight movement on a character's animator and follows the animator
// through the movement's animations (combo steps are the animator's own transitions between them). Both
// the attacker and the victim side own one.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/core/services/Event.h"
#include "game/player/melee/FightMovementDefinition.h"

namespace game {

class Health;

class FightMovementHandler {
public:
    FightMovementHandler(engine::Animator* animator, Health* health);

    // (old movement, new movement); either may be null.
    Event<FightMovementDefinition*, FightMovementDefinition*> OnMovementChange;
    // (old animation, new animation); either may be null.
    Event<game::AnimationDefinition*, game::AnimationDefinition*> OnAnimationChange;

    FightMovementDefinition* Definition() const { return definition; }
    // The last movement started, kept after it ended.
    FightMovementDefinition* LastDefinition() const { return lastDefinition; }
    game::AnimationDefinition* AnimationDefinition() const { return animation; }
    float RunTime() const { return runTime; }
    float ExceedAnimationTime() const { return exceedAnimationTime; }
    float RemainingAnimationTime() const { return remainingAnimationTime; }
    bool IsInTransition() const { return isInTransition; }

    void Run(FightMovementDefinition* movement);
    // Follows the animator's layer 0 once per frame; clears the movement when the animator left it.
    void UpdateStates();
    void Clear();
    // At the exit window of the current animation.
    bool MustExit() const;
    bool MustRagdollize() const;
    // The movement (the current one when null) ends in a ragdoll.
    bool WillRagdollize(const FightMovementDefinition* movement = nullptr) const;

private:
    void SetAnimation(game::AnimationDefinition* next);
    // The movement's animation with the state hash, null when none.
    game::AnimationDefinition* Find(int hash) const;
    void UseTiming(const engine::AnimatorStateInfo& info);

    engine::Ref<engine::Animator> animator;
    engine::Ref<Health> health;
    FightMovementDefinition* definition = nullptr;
    FightMovementDefinition* lastDefinition = nullptr;
    game::AnimationDefinition* animation = nullptr;
    float runTime = 0.0f;
    int runFrame = -1;
    float exceedAnimationTime = 0.0f;
    float remainingAnimationTime = 0.0f;
    bool isInTransition = false;
};

}  // namespace game
