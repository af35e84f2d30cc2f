// AnimatorState: a named animator state (by its full path, "Base Layer.Grounded") on one layer, polled to
// read gameplay phases back and started at once or by a cross-fade.
#pragma once

#include <string>

#include "engine/anim/Animator.h"

namespace game {

class AnimatorState {
public:
    AnimatorState(const std::string& name, engine::Animator* animator, int layerIndex);

    // The layer's current state is this one.
    bool Running() const;
    // The layer is in a transition into this state.
    bool RunningNext() const;
    bool RunningNowOrNext() const { return Running() || RunningNext(); }

    // Plays the state at once, without a transition.
    void RunPrompt();
    // Cross-fades over a fraction of the current state's length.
    void RunCross(float transitionDuration);
    // Cross-fades over seconds.
    void RunCrossFixed(float transitionDuration);

private:
    int hash;
    engine::Ref<engine::Animator> animator;
    int layerIndex;
};

}  // namespace game
