/*
 * Pauses the game by time scale when it is enabled and undoes that on both ways out. Cancel
 * resumes at once, while the reward button hands AdsManager a callback and the game stays paused
 * until that callback reaches OnRewarded. Both ways show the Game panel and start the money text.
 */
#include "game/ui/hud/RespawnPanel.h"
#include "engine/core/GameObject.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/startup/AdsManager.h"
#include "game/ui/hud/TextEffect.h"

namespace game {
void RespawnPanel::Awake() {
    AbstractPanel::Awake();
    panelsManager = ServiceLocator::Get<PanelsManager>();
}

void RespawnPanel::OnEnable() {
    engine::Time::SetTimeScale(Pauser::PAUSE_TIME_SCALE);
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowAds(false);
}

void RespawnPanel::OnButtonRewardClicked() {
    AdsManager* ads = AdsManager::Instance();
    // Without an ads manager the click changes nothing and the panel stays open.
    if (!ads)
        return;
    // The video may end after the scene has gone: the action then does nothing.
    engine::Ref<RespawnPanel> self(this);
    ads->ShowRewarded([self] {
        if (self)
            self->OnRewarded();
    });
}

void RespawnPanel::OnRewarded() {
    // The money text moves and expires by game time, so the scale has to be back at 1 for it to
    // play.
    engine::Time::SetTimeScale(1.0f);
    ShowMoneyText("+ 200$");
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::Game);
}

void RespawnPanel::OnButtonCancelClicked() {
    engine::Time::SetTimeScale(1.0f);
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::Game);
    ShowMoneyText("- 150$");
}

void RespawnPanel::PauseGame(bool isPause) {
    engine::Time::SetTimeScale(isPause ? Pauser::PAUSE_TIME_SCALE : 1.0f);
}

void RespawnPanel::ShowMoneyText(const char* text) {
    if (_textMoney)
        _textMoney->Init(text);
}

void RespawnPanel::Describe(engine::TypeBuilder<RespawnPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "_textMoney", &RespawnPanel::_textMoney);
    t.Method("OnButtonRewardClicked", &RespawnPanel::OnButtonRewardClicked);
    t.Method("OnButtonCancelClicked", &RespawnPanel::OnButtonCancelClicked);
    t.Method("PauseGame", &RespawnPanel::PauseGame);
}

}  // namespace game
