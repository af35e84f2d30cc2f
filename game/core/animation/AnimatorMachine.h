// AnimatorMachine: a group of animator states polled together.
#pragma once

#include <vector>

#include "game/core/animation/AnimatorState.h"

namespace game {

class AnimatorMachine {
public:
    explicit AnimatorMachine(std::vector<AnimatorState> states) : states(std::move(states)) {}

    bool Running() const {
        for (const AnimatorState& s : states)
            if (s.Running())
                return true;
        return false;
    }
    bool RunningNext() const {
        for (const AnimatorState& s : states)
            if (s.RunningNext())
                return true;
        return false;
    }
    bool RunningNowOrNext() const {
        for (const AnimatorState& s : states)
            if (s.RunningNowOrNext())
                return true;
        return false;
    }

private:
    std::vector<AnimatorState> states;
};

}  // namespace game
