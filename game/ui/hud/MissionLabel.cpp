/*
 * Puts a text on this object's text component and controls the object's visibility with it. Show
 * sets or stops the timer for the new text, and Update hides the object once that timer is done.
 */
#include "game/ui/hud/MissionLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizedTextNGUI.h"

namespace game {

void MissionLabel::Initialize() {
    initialized = true;
    label = GetComponent<engine::Text>();
    Hide();
}

void MissionLabel::Show(const std::string& text, float hideAfter) {
    if (!engine::IsAlive(gameObject()))
        return;
    if (!initialized)
        Initialize();
    if (label)
        label->SetText(text);
    gameObject()->SetActive(true);
    // Zero or a negative value means no time-out. Stopping the timer then matters, because one
    // left from an earlier text would hide the new one.
    if (hideAfter > 0.0f)
        hideTimer.Run(hideAfter);
    else
        hideTimer.Stop();
}

void MissionLabel::Hide() {
    gameObject()->SetActive(false);
    hideTimer.Stop();
}

void MissionLabel::Update() {
    if (hideTimer.Done())
        Hide();
}

void MissionLabel::setMissionText(int Textid, int missionParametr) {
    // This method itself neither activates the object nor touches the hide timer.
    if (auto* localized = GetComponent<LocalizedTextNGUI>())
        localized->GetDisplayText(Textid, missionParametr);
}

void MissionLabel::Describe(engine::TypeBuilder<MissionLabel>& t) {
    (void)t;
}

}  // namespace game
