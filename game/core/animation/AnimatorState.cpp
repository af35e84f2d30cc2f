#include "game/core/animation/AnimatorState.h"

namespace game {

AnimatorState::AnimatorState(const std::string& name, engine::Animator* animator, int layerIndex)
    : hash(engine::Animator::StringToHash(name)), animator(animator), layerIndex(layerIndex) {}

bool AnimatorState::Running() const {
    return animator && animator->GetCurrentAnimatorStateInfo(layerIndex).fullPathHash == hash;
}

bool AnimatorState::RunningNext() const {
    return animator && animator->IsInTransition(layerIndex) &&
           animator->GetNextAnimatorStateInfo(layerIndex).fullPathHash == hash;
}

void AnimatorState::RunPrompt() {
    if (animator)
        animator->Play(hash, layerIndex);
}

void AnimatorState::RunCross(float transitionDuration) {
    if (animator)
        animator->CrossFade(hash, transitionDuration, layerIndex);
}

void AnimatorState::RunCrossFixed(float transitionDuration) {
    if (animator)
        animator->CrossFadeInFixedTime(hash, transitionDuration, layerIndex);
}

}  // namespace game
