// CheckAnimationStatus: a state behaviour that holds the animator's bool "PlayingAnim" true while the
// state that carries it plays. Controllers name it "game::CheckAnimationStatus"; the type must be
// registered (TypeOf) before such a controller loads.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"

namespace game {

class CheckAnimationStatus : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

}  // namespace game
