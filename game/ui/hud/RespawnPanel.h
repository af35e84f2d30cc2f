// RespawnPanel: shown, with the game paused, after the player has been respawned. Watching a rewarded
// video or cancelling resumes the game and goes back to the on-foot HUD, each with a floating money text.
#pragma once

#include "game/core/panels/AbstractPanel.h"

namespace game {

class PanelsManager;
class TextEffect;

class RespawnPanel : public AbstractPanel {
public:
    engine::Ref<TextEffect> _textMoney;

    PanelType GetPanelType() const override { return PanelType::Respawn; }
    void Awake() override;
    void OnEnable() override;

    void OnButtonRewardClicked();
    void OnButtonCancelClicked();
    void PauseGame(bool isPause);

    static void Describe(engine::TypeBuilder<RespawnPanel>& t);

private:
    void OnRewarded();
    void ShowMoneyText(const char* text);

    // Runtime state
    engine::Ref<PanelsManager> panelsManager;
};

}  // namespace game
