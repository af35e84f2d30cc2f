/*
 * Lets the player pick a slot and reports the choice through one callback given at Initialize.
 * Initialize numbers the buttons and hides the dialog, Show refreshes their labels and reveals it,
 * and a click or the back button calls the callback. The dialog doesn't hide itself after a
 * choice: the callback's owner calls Close.
 */
#include "game/ui/dogs/DogEquipDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/ui/dogs/DogEquipButton.h"

namespace game {

void DogEquipDialog::Describe(engine::TypeBuilder<DogEquipDialog>& t) {
    engine::Field(t, "emptyTextID", &DogEquipDialog::emptyTextID);
    t.Method("OnBack", &DogEquipDialog::OnBack);
}

void DogEquipDialog::Initialize(Result callback) {
    if (initialized)
        return;
    // Set first, so a later call neither replaces the callback nor collects the buttons again.
    initialized = true;
    result = std::move(callback);
    emptyText = LocalizationManager::Instance().GetText(emptyTextID);
    buttons_.clear();
    int index = 0;
    for (DogEquipButton* button : GetComponentsInChildren<DogEquipButton>(true)) {
        // Buttons past the third get no slot and no click handler. Indices 0, 1 and 2 become slot
        // values 1, 2 and 3.
        if (index >= 3)
            break;
        button->Slot = IndexToDogSlot(index++);
        button->Click = [this](DogEquipButton* b) { OnButton(b); };
        buttons_.emplace_back(button);
    }
    Close();
}

void DogEquipDialog::Show(const std::function<std::string(DogSlot)>& slotName) {
    gameObject()->SetActive(true);
    for (const auto& button : buttons_) {
        if (!button)
            continue;
        const std::string name = slotName ? slotName(button->Slot) : std::string();
        // An empty name means that no dog holds the slot, so the localized empty text stands in.
        button->SetDescription(name.empty() ? emptyText : name);
    }
}

void DogEquipDialog::Close() {
    gameObject()->SetActive(false);
}

void DogEquipDialog::OnBack() {
    if (result)
        result(DogSlot::None);
}

void DogEquipDialog::OnButton(DogEquipButton* button) {
    // The slot comes from the button's position in the list, which is the same index Initialize
    // used to set its Slot.
    const auto at = std::find(buttons_.begin(), buttons_.end(), engine::Ref<DogEquipButton>(button));
    if (at != buttons_.end() && result)
        result(IndexToDogSlot(static_cast<int>(at - buttons_.begin())));
}

}  // namespace game
