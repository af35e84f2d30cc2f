/*
 * Keeps the text component on its own object equal to the score in the player save. Enabling looks
 * up both, subscribes to the save's event and writes once; each event writes again, and disabling
 * ends the subscription.
 */
#include "game/ui/menu/ShopMoneyText.h"

#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void ShopMoneyText::Describe(engine::TypeBuilder<ShopMoneyText>& t) {
    t.Method("UpdateScore", &ShopMoneyText::UpdateScore);
}

void ShopMoneyText::OnEnable() {
    moneyText = GetComponent<engine::Text>();
    saves = ServiceLocator::Get<SaveEntities>();
    if (PlayerSaveEntity* save = saves ? saves->PlayerSave() : nullptr)
        save->OnSave.Add(this, &ShopMoneyText::OnSaved);
    // The event reports only later saves, so the present score is written here.
    UpdateScore();
}

void ShopMoneyText::OnDisable() {
    if (PlayerSaveEntity* save = saves ? saves->PlayerSave() : nullptr)
        save->OnSave.Remove(this, &ShopMoneyText::OnSaved);
}

void ShopMoneyText::OnSaved(AbstractSaveEntity*) {
    UpdateScore();
}

void ShopMoneyText::UpdateScore() {
    PlayerSaveEntity* save = saves ? saves->PlayerSave() : nullptr;
    // Without a save or a text, whatever was shown stays.
    if (save && moneyText)
        moneyText->SetText(engine::NumberFormat::N(save->score));
}

}  // namespace game
