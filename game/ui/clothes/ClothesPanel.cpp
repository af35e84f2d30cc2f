/*
 * Shows the state of the clothes kind being edited: its heading, the wear button and the label for
 * an item already worn. SetEditedClothesKind picks the kind, and UpdatePanel then reads the shown
 * and worn items from the ClothesManager. The panel also subscribes UpdatePanel to the manager's
 * OnAction, so browsing, buying and wearing refresh it. Wardrobe is the common way to the manager
 * and keeps that subscription in step with it.
 */
#include "game/ui/clothes/ClothesPanel.h"

#include "engine/data/Field.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/clothes/ClothesItem.h"
#include "game/ui/clothes/ClothesManager.h"
#include "game/ui/clothes/WearClothesButton.h"

namespace game {

namespace {

const char* KindName(ClothesKind kind) {
    switch (kind) {
        case ClothesKind::Unsorted:
            return "Unsorted";
        case ClothesKind::Shirt:
            return "Shirt";
        case ClothesKind::Pants:
            return "Pants";
        case ClothesKind::Hat:
            return "Hat";
        case ClothesKind::Glasses:
            return "Glasses";
        case ClothesKind::Mask:
            return "Mask";
        case ClothesKind::Face:
            return "Face";
        case ClothesKind::Skin:
            return "Skin";
        case ClothesKind::Outfit:
            return "Outfit";
        case ClothesKind::Scarf:
            return "Scarf";
        case ClothesKind::Bag:
            return "Bag";
        case ClothesKind::Holster:
            return "Holster";
        case ClothesKind::Pocket:
            return "Pocket";
    }
    // Reached for a value outside the enum. With no default label above, a compiler can warn when
    // a new kind is left out.
    return "";
}

}  // namespace

void ClothesPanel::Describe(engine::TypeBuilder<ClothesPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "clothesKindLabel", &ClothesPanel::clothesKindLabel);
    engine::Field(t, "wearedLabel", &ClothesPanel::wearedLabel);
    engine::Field(t, "defaultClothesKind", &ClothesPanel::defaultClothesKind);
    engine::Field(t, "wearClothesButton", &ClothesPanel::wearClothesButton);
    engine::Field(t, "clothesManager", &ClothesPanel::clothesManager);
    t.Method("UpdatePanel", &ClothesPanel::UpdatePanel);
    t.Method("setClothesKindText", &ClothesPanel::setClothesKindText);
}

void ClothesPanel::Awake() {
    AbstractPanel::Awake();
    // A first try, for the subscription; if the wardrobe doesn't exist yet, later calls try again.
    Wardrobe();
}

// The player's wardrobe is made with him, which may come after the HUD: looked up and subscribed to at
// first need.
ClothesManager* ClothesPanel::Wardrobe() {
    if (!clothesManager)
        clothesManager = ServiceLocator::Get<ClothesManager>(false);
    // Comparing with the manager already subscribed to keeps repeated calls from adding the
    // handler twice, and moves it over when the manager has changed.
    if (clothesManager && subscribed.get() != clothesManager.get()) {
        if (subscribed)
            subscribed->OnAction.Remove(this, &ClothesPanel::UpdatePanel);
        clothesManager->OnAction.Add(this, &ClothesPanel::UpdatePanel);
        subscribed = clothesManager;
    }
    return clothesManager.get();
}

void ClothesPanel::OnDestroy() {
    // Goes by subscribed and doesn't call Wardrobe, which could look up a manager and subscribe
    // the panel while it is being destroyed.
    if (subscribed)
        subscribed->OnAction.Remove(this, &ClothesPanel::UpdatePanel);
}

void ClothesPanel::SetEditedClothesKind(ClothesKind kind) {
    if (kind == editedClothesKind)
        return;
    // Leaving a kind drops its preview: with hat A worn and hat B shown, switching to Skin brings
    // A back. Unsorted stands for no kind being edited, so there is nothing to revert.
    if (editedClothesKind != ClothesKind::Unsorted)
        if (ClothesManager* wardrobe = Wardrobe())
            wardrobe->RevertItem(editedClothesKind);
    // Set before UpdatePanel, which reads it. The call is needed because RevertItem raises no
    // event.
    editedClothesKind = kind;
    UpdatePanel();
}

void ClothesPanel::setClothesKindText(int Textid) {
    if (clothesKindLabel)
        clothesKindLabel->SetText(LocalizationManager::Instance().GetText(Textid));
}

void ClothesPanel::UpdatePanel() {
    ClothesManager* wardrobe = Wardrobe();
    ClothesItem* shown = nullptr;
    ClothesItem* worn = nullptr;
    if (editedClothesKind != ClothesKind::Unsorted && wardrobe) {
        shown = wardrobe->GetActiveItem(editedClothesKind);
        worn = wardrobe->GetWearedItem(editedClothesKind);
    }
    // Skin and Hat take their heading from the localized texts; the other kinds show the fixed
    // names from KindName.
    if (clothesKindLabel) {
        if (editedClothesKind == ClothesKind::Skin)
            setClothesKindText(107);
        else if (editedClothesKind == ClothesKind::Hat)
            setClothesKindText(108);
        else
            clothesKindLabel->SetText(KindName(editedClothesKind));
    }
    // Also the way out while no kind is edited; the heading is updated by then, and the button and
    // label stay as they were.
    if (!shown)
        return;
    if (wearClothesButton)
        wearClothesButton->SetItem(shown);
    // shown is not null here, so a kind with no worn item gives false and the wear button is
    // offered.
    const bool isWorn = shown == worn;
    if (wearClothesButton)
        wearClothesButton->gameObject()->SetActive(!isWorn);
    if (wearedLabel)
        wearedLabel->SetActive(isWorn);
}

}  // namespace game
