#include "game/core/panels/Pauser.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/startup/AdsManager.h"

namespace game {

void Pauser::Describe(engine::TypeBuilder<Pauser>& t) {
    engine::Field(t, "SharedPanel", &Pauser::SharedPanel);
    engine::Field(t, "_popupPause", &Pauser::_popupPause);
}

void Pauser::Awake() {
    panelsManager = ServiceLocator::Get<PanelsManager>();
}

bool Pauser::IsGamePaused() const {
    return engine::Time::timeScale() == PAUSE_TIME_SCALE;
}

void Pauser::Pause() {
    if (endGame)
        return;
    engine::Time::SetTimeScale(PAUSE_TIME_SCALE);
    if (_popupPause)
        _popupPause->SetActive(true);
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowAds(false);
}

void Pauser::Resume() {
    engine::Time::SetTimeScale(1.0f);
    if (_popupPause)
        _popupPause->SetActive(false);
}

AbstractPanel* Pauser::PauseWithDialog(PanelType type) {
    engine::Time::SetTimeScale(PAUSE_TIME_SCALE);
    AbstractPanel* panel = panelsManager ? panelsManager->ShowPanel(type) : nullptr;
    if (SharedPanel)
        SharedPanel->SetActive(false);
    return panel;
}

}  // namespace game
