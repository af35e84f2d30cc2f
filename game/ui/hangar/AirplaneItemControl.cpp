/*
 * Fills a hangar row from an airplane's shop data and raises an event carrying the row when one of
 * its buttons is clicked. The row doesn't charge or spawn anything: the listener does that and
 * then calls SetState to swap the button. Initialize has to succeed first, because it stores the
 * shop data and the normal price colours that Refresh depends on.
 */
#include "game/ui/hangar/AirplaneItemControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/ui/hangar/AirplaneShopInfo.h"
#include "game/vehicles/hub/VehiclePrefabId.h"

namespace game {

void AirplaneItemControl::Describe(engine::TypeBuilder<AirplaneItemControl>& t) {
    engine::Field(t, "textName", &AirplaneItemControl::textName);
    engine::Field(t, "textPrice", &AirplaneItemControl::textPrice);
    engine::Field(t, "textRepairPrice", &AirplaneItemControl::textRepairPrice);
    engine::Field(t, "textRespawnPrice", &AirplaneItemControl::textRespawnPrice);
    engine::Field(t, "image", &AirplaneItemControl::image);
    engine::Field(t, "buttonBuy", &AirplaneItemControl::buttonBuy);
    engine::Field(t, "buttonSpawn", &AirplaneItemControl::buttonSpawn);
    engine::Field(t, "buttonRespawn", &AirplaneItemControl::buttonRespawn);
}

const std::string& AirplaneItemControl::Tid() const {
    // A static empty string gives the returned reference something that outlives the call when
    // there is no id.
    static const std::string none;
    return id ? id->tid : none;
}

// Meant to run once per row: a second call would add the click listeners again and could record
// red as a normal price colour.
bool AirplaneItemControl::Initialize(VehiclePrefabId* prefabId) {
    id = prefabId;
    shopInfo = prefabId ? prefabId->GetComponent<AirplaneShopInfo>() : nullptr;
    // Covers both a null template and one without shop data. It returns before any text or
    // listener is touched, so the caller can discard the row.
    if (!shopInfo) {
        engine::Debug::LogErrorFormat("Airplane '{0}' has no AirplaneShopInfo: the hangar cannot sell it.",
                                      prefabId ? prefabId->gameObject()->name() : std::string("(none)"));
        return false;
    }
    if (textName)
        textName->SetText(shopInfo->itemName);
    if (image && shopInfo->image)
        image->SetSprite(shopInfo->image.get());
    // The layout's colours are recorded before Refresh can paint a price red, so that they can be
    // restored once the money suffices.
    if (textPrice)
        colorPrice = textPrice->color();
    if (textRespawnPrice)
        colorRespawn = textRespawnPrice->color();
    SetPrice(textPrice.get(), shopInfo->price);
    SetPrice(textRepairPrice.get(), shopInfo->repairPrice);
    SetPrice(textRespawnPrice.get(), shopInfo->respawnPrice);
    if (buttonBuy)
        buttonBuy->onClick.AddListener(this, &AirplaneItemControl::OnBuyClick);
    if (buttonSpawn)
        buttonSpawn->onClick.AddListener(this, &AirplaneItemControl::OnSpawnClick);
    if (buttonRespawn)
        buttonRespawn->onClick.AddListener(this, &AirplaneItemControl::OnRespawnClick);
    return true;
}

void AirplaneItemControl::SetState(EState newState) {
    state = newState;
    const auto show = [](engine::Button* button, bool shown) {
        if (button)
            button->gameObject()->SetActive(shown);
    };
    // Exactly one state matches, so at most one of the three buttons is visible. Missing buttons
    // are skipped.
    show(buttonBuy.get(), state == EState::Buy);
    show(buttonSpawn.get(), state == EState::Spawn);
    show(buttonRespawn.get(), state == EState::Respawn);
}

void AirplaneItemControl::Refresh(int money) {
    if (!shopInfo)
        return;
    // Having exactly the price is enough: with 500 money, a price of 500 keeps its own colour and
    // 501 turns red.
    SetPriceColor(textPrice.get(), colorPrice, money >= shopInfo->price);
    SetPriceColor(textRespawnPrice.get(), colorRespawn, money >= shopInfo->respawnPrice);
}

void AirplaneItemControl::SetPrice(engine::Text* text, int price) {
    if (text)
        text->SetText("$" + std::to_string(price));
}

// The colour is set in both cases, so a price that was red recovers when the player has enough
// money again.
void AirplaneItemControl::SetPriceColor(engine::Text* text, const engine::Color& available, bool affordable) {
    if (text)
        text->SetColor(affordable ? available : engine::Color(1, 0, 0, 1));
}

}  // namespace game
