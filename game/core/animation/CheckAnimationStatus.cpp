#include "game/core/animation/CheckAnimationStatus.h"

#include "engine/anim/Animator.h"

namespace game {

void CheckAnimationStatus::OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
    animator->SetBool("PlayingAnim", true);
}

void CheckAnimationStatus::OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo&, int) {
    animator->SetBool("PlayingAnim", false);
}

}  // namespace game
