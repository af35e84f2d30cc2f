// MissionTimeLabel: the job countdown on the shared mission HUD object. It counts down in game time while
// shown, shows the whole seconds left as minutes and seconds, and when it reaches 0 runs its action once
// and hides itself.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace game {

class MissionTimeLabel : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;

    // Starts or restarts the countdown and shows the label; a replaced action is never run.
    void StartCountdown(float remainTime, std::function<void()> AfterTimeExceed);
    // Stops the countdown without running its action and hides the label.
    void AbortCountdown();

    float RemainTime() const { return remainTime; }

    static void Describe(engine::TypeBuilder<MissionTimeLabel>& t) { (void)t; }

private:
    // Runtime state
    engine::Ref<engine::Text> label;
    float remainTime = -1.0f;
    std::function<void()> AfterTimeExceed;
    int lastRemainTimeInt = -1;
};

}  // namespace game
