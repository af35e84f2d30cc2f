/*
 * Makes one button serve for both buying and wearing. SetItem stores the shown item and picks the
 * matching text; a click takes the edited kind from the panel and hands it to the panel's
 * wardrobe, which does the work.
 */
#include "game/ui/clothes/WearClothesButton.h"

#include "engine/data/Field.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/clothes/ClothesItem.h"
#include "game/ui/clothes/ClothesManager.h"
#include "game/ui/clothes/ClothesPanel.h"

namespace game {

void WearClothesButton::Describe(engine::TypeBuilder<WearClothesButton>& t) {
    engine::Field(t, "label", &WearClothesButton::label);
    engine::Field(t, "clothesPanel", &WearClothesButton::clothesPanel);
    t.Method("OnClick", &WearClothesButton::OnClick);
}

void WearClothesButton::Awake() {
    // References set in the data win; then a parent panel, then the scene's.
    if (!clothesPanel)
        clothesPanel = GetComponentInParent<ClothesPanel>(true);
    if (!clothesPanel)
        clothesPanel = ServiceLocator::Get<ClothesPanel>();
    if (!label)
        label = GetComponentInChildren<engine::Text>(true);
}

void WearClothesButton::SetItem(ClothesItem* item) {
    clothesItem = item;
    if (!label)
        return;
    const LocalizationManager& texts = LocalizationManager::Instance();
    // No item gives the same text as an owned one, without a price.
    if (!item || item->buyed)
        label->SetText(texts.GetText(110));
    else
        label->SetText(texts.GetText(105) + " $" + engine::NumberFormat::N(item->price));
}

void WearClothesButton::OnClick() {
    ClothesPanel* panel = clothesPanel.get();
    ClothesManager* wardrobe = panel ? panel->Wardrobe() : nullptr;
    if (!wardrobe)
        return;
    const ClothesKind kind = panel->EditedClothesKind();
    // The purchase result is not read here: wearing is tried either way, and the wardrobe decides
    // whether the item can be worn.
    if (clothesItem && !clothesItem->buyed)
        wardrobe->TryBuyCurrentItem(kind);
    wardrobe->TryWearCurrentItem(kind);
}

}  // namespace game
