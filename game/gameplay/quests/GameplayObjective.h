// GameplayObjective: the base of the quest objectives. So far what the HUD reads: the state, the short
// text with its change callback, the time limit and the remaining time, and the place on the map; the
// state machine, the texts' localization and the marker effect come with the quests.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/services/DurationTimer.h"
#include "game/ui/map/INavigationItem.h"

namespace game {

class GameplayObjective : public engine::MonoBehaviour, public INavigationItem {
public:
    enum class State { Inactive = 0, Active = 1, Finished = 2, Failed = 3 };

    // Invoked whenever the short text is set; one callback, assigned.
    std::function<void()> TextChanged;
    bool isVisbleOnMap = true;
    // Seconds; 0 or less means no limit.
    float timeLimit = 0.0f;

    engine::Vector3 Position() const override { return transform()->position(); }
    bool ShowOnMap() const override { return isVisbleOnMap; }

    State CurrentState() const { return currentState; }
    void SetState(State state) { currentState = state; }
    bool IsActive() const { return currentState == State::Active; }

    const std::string& ShortDecription() const { return shortDescription; }
    void SetShortDescription(const std::string& text) {
        shortDescription = text;
        if (TextChanged)
            TextChanged();
    }

    // 0 without a limit; else the limit times the part of the timer still to run (all of it while stopped).
    float RemainingTime() const {
        return timeLimit <= 0.0f ? 0.0f : timeLimit * (1.0f - timer.GetProgress());
    }
    void StartTimer() {
        if (timeLimit > 0.0f)
            timer.Run(timeLimit);
    }

protected:
    // Runtime state
    State currentState = State::Inactive;
    DurationTimer timer{false};
    std::string shortDescription;
};

}  // namespace game
