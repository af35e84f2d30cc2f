/*
 * Builds the hangar's rows on first enabling and handles their events against the player save and
 * the airplane spawner. Every charge goes through CanPay and then Pay, which relies on CanPay
 * having found a save. Rows move from Buy to Spawn to Respawn as actions succeed, and a failed
 * action leaves the row's state alone. The rows are kept between showings, while the status text
 * and price colours are reset each time the panel is enabled.
 */
#include "game/ui/hangar/AirplaneSelectionPanel.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/ai/spawners/AirplaneSpawner.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/hangar/AirplaneItemControl.h"
#include "game/ui/hangar/AirplaneShopInfo.h"
#include "game/ui/shops/ShopSounds.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/hub/VehiclePrefabId.h"

namespace game {

void AirplaneSelectionPanel::Describe(engine::TypeBuilder<AirplaneSelectionPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "itemPrefab", &AirplaneSelectionPanel::itemPrefab);
    engine::Field(t, "listControl", &AirplaneSelectionPanel::listControl);
    engine::Field(t, "buttonBack", &AirplaneSelectionPanel::buttonBack);
    engine::Field(t, "clickSound", &AirplaneSelectionPanel::clickSound);
    engine::Field(t, "textStatus", &AirplaneSelectionPanel::textStatus);
}

// Copies only the fields set from data. The rows, the built flag and the services keep their
// defaults, so the copy builds its own list on first enabling instead of sharing rows whose events
// lead to the original.
AirplaneSelectionPanel::AirplaneSelectionPanel(const AirplaneSelectionPanel& other)
    : AbstractPanel(other),
      itemPrefab(other.itemPrefab),
      listControl(other.listControl),
      buttonBack(other.buttonBack),
      clickSound(other.clickSound),
      textStatus(other.textStatus) {}

void AirplaneSelectionPanel::Awake() {
    AbstractPanel::Awake();
}

void AirplaneSelectionPanel::OnEnable() {
    if (!built)
        BuildItems();
    // Clears the message left by an earlier failed spawn. Refresh then recolours the prices, as
    // the money may have changed while the panel was hidden.
    ShowStatus("");
    Refresh();
}

void AirplaneSelectionPanel::BuildItems() {
    // Set before the early return below, so the back button gets one listener only. It also means
    // that a missing spawner or row prefab isn't tried again on a later showing.
    built = true;
    if (buttonBack)
        buttonBack->onClick.AddListener(this, &AirplaneSelectionPanel::OnBackClick);
    if (auto* saves = ServiceLocator::Get<SaveEntities>())
        playerSave = saves->PlayerSave();
    spawner = ServiceLocator::Get<AirplaneSpawner>();
    shopSounds = ServiceLocator::Get<ShopSounds>();
    if (!spawner || !itemPrefab)
        return;
    for (const auto& prefab : spawner->Prefabs()) {
        VehiclePrefabId* id = prefab ? prefab->ID() : nullptr;
        engine::GameObject* o = engine::Instantiate(itemPrefab.get(), listControl.get());
        auto* row = o ? o->GetComponent<AirplaneItemControl>() : nullptr;
        if (!row)
            continue;
        // The copy is switched on explicitly, so the row template itself may be kept inactive.
        o->SetActive(true);
        // A null prefab gives a null id, which Initialize refuses as it does missing shop data.
        // The row is destroyed, so no blank entry stays in the list.
        if (!row->Initialize(id)) {
            engine::Object::Destroy(o);
            continue;
        }
        // Ownership comes from the save, keyed by the template's id. Without a save every row
        // starts at Buy.
        const bool bought = playerSave && playerSave->buyedAirplanes.contains(row->Tid());
        row->SetState(bought ? AirplaneItemControl::EState::Spawn : AirplaneItemControl::EState::Buy);
        row->ItemBuy.Add(this, &AirplaneSelectionPanel::OnItemBuy);
        row->ItemSpawn.Add(this, &AirplaneSelectionPanel::OnItemSpawn);
        row->ItemRespawn.Add(this, &AirplaneSelectionPanel::OnItemRespawn);
        items.emplace_back(row);
    }
}

void AirplaneSelectionPanel::Refresh() {
    // Without a save the money counts as 0, so any price above 0 is drawn red.
    const int money = playerSave ? playerSave->score : 0;
    for (const auto& row : items)
        if (row)
            row->Refresh(money);
}

// Short of money: the no-money sound, nothing charged.
bool AirplaneSelectionPanel::CanPay(int price) {
    // Without a save this is false whatever the price, which is what lets Pay use playerSave
    // unchecked.
    if (playerSave && playerSave->score >= price)
        return true;
    if (shopSounds)
        shopSounds->Play(shopSounds->NoMoneySound);
    return false;
}

// Call only after CanPay returned true for the same price: there is no check here for a null save
// or for the score going below zero.
void AirplaneSelectionPanel::Pay(int price) {
    playerSave->score -= price;
    if (shopSounds)
        shopSounds->Play(shopSounds->buySound);
    playerSave->Save(true);
}

void AirplaneSelectionPanel::OnItemBuy(AirplaneItemControl* row) {
    if (!row || !row->ShopInfo() || !CanPay(row->ShopInfo()->price))
        return;
    Pay(row->ShopInfo()->price);
    playerSave->buyedAirplanes.insert(row->Tid());
    // Pay saved before the airplane was added, so this second save is the one that records the
    // ownership.
    playerSave->Save(true);
    row->SetState(AirplaneItemControl::EState::Spawn);
    // The purchase lowered the money, so other rows may now be out of reach: with 1000 money,
    // buying for 600 leaves 400 and turns a price of 500 red.
    Refresh();
}

// The free spawn stays on offer when the airfield has no room for the airplane.
void AirplaneSelectionPanel::OnItemSpawn(AirplaneItemControl* row) {
    if (!row)
        return;
    // A missing spawner is handled like a full airfield. The row keeps its Spawn state, so the
    // player can try again.
    if (!spawner || !spawner->Spawn(row->Tid())) {
        engine::Debug::LogWarningFormat("Airplane hangar: no free spawn point for '{0}'.", row->Tid());
        ShowStatus("No room on the airfield: clear a spawn place and try again.");
        if (shopSounds)
            shopSounds->Play(shopSounds->NoMoneySound);
        return;
    }
    // From here on the row offers the paid respawn, because the free spawn has been used.
    row->SetState(AirplaneItemControl::EState::Respawn);
    if (shopSounds)
        shopSounds->Play(clickSound);
}

// The fee is charged only once the airplane is back on its place (or a new one stands on a free one).
void AirplaneSelectionPanel::OnItemRespawn(AirplaneItemControl* row) {
    // The money is checked before the spawner is asked, so a player who can't pay never causes the
    // airplane to be moved.
    if (!row || !row->ShopInfo() || !CanPay(row->ShopInfo()->respawnPrice))
        return;
    if (!spawner || !spawner->Respawn(row->Tid())) {
        engine::Debug::LogWarningFormat("Airplane hangar: no free spawn point for '{0}'.", row->Tid());
        ShowStatus("No room on the airfield: clear a spawn place and try again.");
        if (shopSounds)
            shopSounds->Play(shopSounds->NoMoneySound);
        return;
    }
    // Reached only after a successful respawn. The row stays in the Respawn state, so the service
    // can be bought again.
    Pay(row->ShopInfo()->respawnPrice);
}

void AirplaneSelectionPanel::OnBackClick() {
    if (shopSounds)
        shopSounds->Play(clickSound);
    // The panel doesn't hide itself: it raises Close and leaves the rest to the listeners.
    Close.Raise();
}

void AirplaneSelectionPanel::ShowStatus(const std::string& text) {
    if (!textStatus)
        return;
    textStatus->SetText(text);
    // An empty text hides the whole status object, which is how OnEnable clears it.
    textStatus->gameObject()->SetActive(!text.empty());
}

}  // namespace game
