/*
 * Keeps the money text equal to the score of the player save by listening to the save's OnSave
 * event while the object is enabled. Awake has to find the save service first, because the
 * subscription, its removal and the refresh all reach the save through it and do nothing without
 * it. A score changed in memory therefore shows after the next save or a direct Refresh. ClickPlus
 * and CloseShop work as a pair on the global time scale.
 */
#include "game/ui/hud/GlobalScoreText.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void GlobalScoreText::Describe(engine::TypeBuilder<GlobalScoreText>& t) {
    engine::Field(t, "_value", &GlobalScoreText::_value);
    engine::Field(t, "_popupShop", &GlobalScoreText::_popupShop);
    engine::Field(t, "_popupPause", &GlobalScoreText::_popupPause);
    t.Method("ClickPlus", &GlobalScoreText::ClickPlus);
    t.Method("CloseShop", &GlobalScoreText::CloseShop);
}

void GlobalScoreText::Awake() {
    saveEntities = ServiceLocator::Get<SaveEntities>();
    if (!_value)
        _value = GetComponent<engine::Text>();
}

PlayerSaveEntity* GlobalScoreText::PlayerSave() const {
    return saveEntities ? saveEntities->PlayerSave() : nullptr;
}

void GlobalScoreText::OnEnable() {
    if (PlayerSaveEntity* save = PlayerSave())
        save->OnSave.Add(this, &GlobalScoreText::OnPlayerSaved);
    // Saves made while the label was disabled raised no callback here, so the text is brought up
    // to date at once.
    Refresh();
}

void GlobalScoreText::OnDisable() {
    if (PlayerSaveEntity* save = PlayerSave())
        save->OnSave.Remove(this, &GlobalScoreText::OnPlayerSaved);
}

void GlobalScoreText::OnPlayerSaved(AbstractSaveEntity*) {
    Refresh();
}

void GlobalScoreText::Refresh() {
    PlayerSaveEntity* save = PlayerSave();
    if (save && _value)
        _value->SetText(engine::NumberFormat::N(save->score));
}

void GlobalScoreText::ClickPlus() {
    engine::Time::SetTimeScale(0.0f);
    if (_popupShop)
        _popupShop->SetActive(true);
}

void GlobalScoreText::CloseShop() {
    // A pause popup that is not set counts as closed, so time runs again.
    if (!_popupPause || !_popupPause->activeSelf())
        engine::Time::SetTimeScale(1.0f);
    if (_popupShop)
        _popupShop->SetActive(false);
}

}  // namespace game
