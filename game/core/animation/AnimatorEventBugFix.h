// AnimatorEventBugFix: one flag per animation event slot, so that an event the animation system delivers
// twice acts once until the owner clears the flags for its next run.
#pragma once

#include <cstddef>
#include <vector>

namespace game {

class AnimatorEventBugFix {
public:
    explicit AnimatorEventBugFix(int size)
        : eventFired(static_cast<std::size_t>(size > 0 ? size : 0), false) {}

    // True the first time for an index (and marks it); false after that, and for an index out of range
    // (logged).
    bool SetFiredAndTest(int eventIndex);
    void Clear() { eventFired.assign(eventFired.size(), false); }

private:
    std::vector<bool> eventFired;
};

}  // namespace game
