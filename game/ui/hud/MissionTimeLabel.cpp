/*
 * Lowers remainTime by the frame time and rewrites the text when the rounded second changes. A
 * remainTime of 0 or less means idle, so Update returns at once. At the end the state is reset
 * before the action runs, which lets the action start the next countdown.
 */
#include "game/ui/hud/MissionTimeLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

void MissionTimeLabel::Awake() {
    label = GetComponent<engine::Text>();
    AbortCountdown();
}

void MissionTimeLabel::StartCountdown(float remainTime_, std::function<void()> afterTimeExceed) {
    AfterTimeExceed = std::move(afterTimeExceed);
    remainTime = remainTime_;
    gameObject()->SetActive(true);
}

void MissionTimeLabel::AbortCountdown() {
    remainTime = -1.0f;
    // Shown seconds are 0 or more, so -1 matches none of them and the next countdown writes its
    // first value.
    lastRemainTimeInt = -1;
    AfterTimeExceed = nullptr;
    gameObject()->SetActive(false);
}

void MissionTimeLabel::Update() {
    if (remainTime <= 0.0f)
        return;
    remainTime -= engine::Time::deltaTime();
    // Nearest whole second, halves to even; a last frame that overshoots shows 00:00.
    const int n = std::max(0, static_cast<int>(std::nearbyint(remainTime)));
    if (n != lastRemainTimeInt) {
        lastRemainTimeInt = n;
        // For n = 125 the minutes are 125 % 3600 / 60 = 2 and the seconds 125 % 60 = 5, shown as
        // 02:05.
        if (label)
            label->SetText(engine::Format("{0:D2}:{1:D2}", n % 3600 / 60, n % 60));
    }
    if (remainTime > 0.0f)
        return;
    remainTime = -1.0f;
    lastRemainTimeInt = -1;
    if (AfterTimeExceed) {
        // Moved to a local because a StartCountdown or AbortCountdown inside the action assigns
        // AfterTimeExceed, which would otherwise replace the function while it runs.
        auto action = std::move(AfterTimeExceed);
        AfterTimeExceed = nullptr;
        action();
    }
    // The action may have started a new countdown; only an idle label hides.
    if (remainTime <= 0.0f)
        gameObject()->SetActive(false);
}

}  // namespace game
