// MissionLabel: the job text on the shared mission HUD object. A text shown with a time-out hides itself
// after that many seconds of game time; one shown without stays until replaced or hidden.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"

namespace engine {
class Text;
}

namespace game {

class MissionLabel : public engine::MonoBehaviour {
public:
    void Awake() override { Initialize(); }
    void Update() override;

    void Show(const std::string& text, float hideAfter);
    void Hide();
    // Shows the localized text with the parameter filled in (for editor-bound events).
    void setMissionText(int Textid, int missionParametr);

    static void Describe(engine::TypeBuilder<MissionLabel>& t);

private:
    void Initialize();

    // Runtime state
    engine::Ref<engine::Text> label;
    DurationTimer hideTimer{false};
    bool initialized = false;
};

}  // namespace game
