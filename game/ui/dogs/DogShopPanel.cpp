/*
 * Runs the dog shop around a list of live dog models and an index into it. Show reloads the list,
 * and the previous and next handlers move the index. ShowDog then places the selected dog and
 * derives the state that decides the action button's label and effect. Equipping takes two steps:
 * the action button opens the slot dialog, and the dialog's callback does the equipping. After a
 * change the handlers call ShowDog again, so the display follows the dog's real condition.
 */
#include "game/ui/dogs/DogShopPanel.h"

#include "engine/core/Format.h"
#include "engine/data/Field.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/DogSettingsItem.h"
#include "game/gameplay/dogs/Dog.h"
#include "game/gameplay/dogs/DogManager.h"
#include "game/player/cameras/CameraManager.h"
#include "game/ui/dogs/DogEquipDialog.h"

namespace game {

void DogShopPanel::Describe(engine::TypeBuilder<DogShopPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "dogPosition", &DogShopPanel::dogPosition);
    engine::Field(t, "buttonRevive", &DogShopPanel::buttonRevive);
    engine::Field(t, "textName", &DogShopPanel::textName);
    engine::Field(t, "textPrice", &DogShopPanel::textPrice);
    engine::Field(t, "actionText", &DogShopPanel::actionText);
    engine::Field(t, "buyTextID", &DogShopPanel::buyTextID);
    engine::Field(t, "equipTextID", &DogShopPanel::equipTextID);
    engine::Field(t, "unequipTextID", &DogShopPanel::unequipTextID);
    t.Method("OnButtonActionClicked", &DogShopPanel::OnButtonActionClicked);
    t.Method("OnButtonBackClicked", &DogShopPanel::OnButtonBackClicked);
    t.Method("OnButtonPrevClicked", &DogShopPanel::OnButtonPrevClicked);
    t.Method("OnButtonNextClicked", &DogShopPanel::OnButtonNextClicked);
    t.Method("OnButtonReviveClicked", &DogShopPanel::OnButtonReviveClicked);
}

void DogShopPanel::Awake() {
    AbstractPanel::Awake();
    manager = ServiceLocator::Get<DogManager>();
    cameraManager = ServiceLocator::Get<CameraManager>();
    panelsManager = ServiceLocator::Get<PanelsManager>();
    // The search includes inactive children, so a dialog that is switched off in the layout is
    // still found and gets its callback.
    equipDialog = GetComponentInChildren<DogEquipDialog>(true);
    if (equipDialog)
        equipDialog->Initialize([this](DogSlot slot) { OnEquipDialogResult(slot); });
}

// The range check also covers an empty list, where index 0 is out of range, so callers must expect
// null.
Dog* DogShopPanel::SelectedDog() const {
    return index >= 0 && index < static_cast<int>(dogs.size()) ? dogs[static_cast<size_t>(index)].get()
                                                               : nullptr;
}

void DogShopPanel::Show() {
    // The list only refers to the models, so clearing it alone would leave the old ones in the
    // scene beside the newly loaded set.
    for (const auto& dog : dogs)
        if (dog)
            engine::Object::Destroy(dog->gameObject());
    dogs.clear();
    if (manager)
        manager->LodAllDogs(dogs);
    // The index survives between showings, so the shop reopens on the same position. It returns to
    // 0 when the list is now too short: index 4 with 4 dogs becomes 0.
    if (index >= static_cast<int>(dogs.size()))
        index = 0;
    ShowDog(SelectedDog());
    ShowPlayer(false);
}

// Leaves for the previous panel, or the main menu when there is none, then brings the player back.
// The selected model is only hidden; the list keeps it until the next Show destroys it.
void DogShopPanel::Close() {
    if (panelsManager) {
        AbstractPanel* previous = panelsManager->PreviousPanel();
        panelsManager->ShowPanel(previous ? previous->GetPanelType() : PanelType::MainMenu);
    }
    ShowPlayer(true);
    if (Dog* dog = SelectedDog())
        dog->gameObject()->SetActive(false);
    if (cameraManager)
        cameraManager->SetMenuCamera();
}

// A null dog leaves the texts, buttons and state as they were, which is what happens when the list
// is empty.
void DogShopPanel::ShowDog(Dog* dog) {
    if (!dog)
        return;
    dog->gameObject()->SetActive(true);
    if (dogPosition)
        dog->transform()->SetPositionAndRotation(dogPosition->position(), dogPosition->rotation());
    dog->ResetScale();
    // Ownership is tested first, so a dog that isn't owned gives Buy whatever its equipped flag
    // says. An owned dog gives Unequip when equipped, otherwise Equip.
    SetDogState(!dog->IsOwned() ? State::Buy : dog->IsEquipped() ? State::Unequip : State::Equip);
}

// A hidden player is no longer found by his tag: the one hidden is kept to be shown again.
void DogShopPanel::ShowPlayer(bool shown) {
    if (!player)
        player = ServiceLocator::GetGameObject(Tags::Player, false);
    if (player)
        player->SetActive(shown);
}

// The texts are filled from SelectedDog, not from an argument, so index must already point at the
// dog being shown.
void DogShopPanel::SetDogState(State newState) {
    state = newState;
    Dog* dog = SelectedDog();
    const int textId = state == State::Buy ? buyTextID : state == State::Equip ? equipTextID : unequipTextID;
    if (actionText)
        actionText->SetText(LocalizationManager::Instance().GetText(textId));
    if (textPrice) {
        // The price is only of interest before buying, so its object is hidden in the other two
        // states even though its text is still updated.
        textPrice->gameObject()->SetActive(state == State::Buy);
        if (dog && dog->Settings)
            textPrice->SetText(engine::Format("${0}", dog->Settings->Price()));
    }
    if (textName && dog)
        textName->SetText(dog->Name);
    // The revive button appears only for a selected dog that is not alive.
    if (buttonRevive)
        buttonRevive->SetActive(dog && !dog->IsAlive());
}

void DogShopPanel::OnButtonActionClicked() {
    Dog* dog = SelectedDog();
    if (!dog || !manager)
        return;
    // Acts on the state set by the last ShowDog, so the button does what its label says.
    switch (state) {
        case State::Buy:
            manager->Buy(dog);
            break;
        case State::Equip:
            // Only opens the dialog, with GetSlotName supplying the labels. The dog stays
            // unequipped until OnEquipDialogResult runs.
            if (equipDialog)
                equipDialog->Show([this](DogSlot slot) { return GetSlotName(slot); });
            break;
        case State::Unequip:
            manager->Equip(dog, DogSlot::None);
            break;
    }
    // Derives the state again from the dog: after a successful purchase Buy turns into Equip,
    // while a refused one leaves it at Buy.
    ShowDog(dog);
}

void DogShopPanel::OnButtonPrevClicked() {
    if (dogs.empty())
        return;
    if (Dog* dog = SelectedDog())
        dog->gameObject()->SetActive(false);
    // Wraps at the start: with 4 dogs, index 0 goes to 3. The old model was hidden first, while
    // the index still pointed at it.
    index = index == 0 ? static_cast<int>(dogs.size()) - 1 : index - 1;
    ShowDog(SelectedDog());
}

void DogShopPanel::OnButtonNextClicked() {
    if (dogs.empty())
        return;
    if (Dog* dog = SelectedDog())
        dog->gameObject()->SetActive(false);
    // Wraps at the end: with 4 dogs, index 3 gives 4, which is out of range, so it becomes 0.
    index = index + 1 >= static_cast<int>(dogs.size()) ? 0 : index + 1;
    ShowDog(SelectedDog());
}

void DogShopPanel::OnButtonReviveClicked() {
    Dog* dog = SelectedDog();
    if (dog && manager && manager->Revive(dog))
        ShowDog(dog);
}

// The back button arrives here as DogSlot::None, making the same Equip call as the unequip action.
// The dialog closes even when no dog is selected.
void DogShopPanel::OnEquipDialogResult(DogSlot slot) {
    Dog* dog = SelectedDog();
    if (dog && manager)
        manager->Equip(dog, slot);
    if (equipDialog)
        equipDialog->Close();
    ShowDog(dog);
}

// Returns the first loaded dog in that slot. An empty result makes the dialog show its empty text.
std::string DogShopPanel::GetSlotName(DogSlot slot) const {
    for (const auto& dog : dogs)
        if (dog && dog->Slot() == slot)
            return dog->Name;
    return {};
}

}  // namespace game
