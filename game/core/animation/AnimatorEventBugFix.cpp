#include "game/core/animation/AnimatorEventBugFix.h"

#include "engine/core/Log.h"

namespace game {

bool AnimatorEventBugFix::SetFiredAndTest(int eventIndex) {
    if (eventIndex < 0 || static_cast<size_t>(eventIndex) >= eventFired.size()) {
        engine::Debug::LogErrorFormat("Animation event index {0} is outside the {1} guarded events.",
                                      eventIndex, eventFired.size());
        return false;
    }
    const auto index = static_cast<size_t>(eventIndex);
    if (eventFired[index])
        return false;
    eventFired[index] = true;
    return true;
}

}  // namespace game
