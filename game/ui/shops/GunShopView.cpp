/*
 * Builds the label text from the focused article's type and saved state. Nothing is cached, so
 * UpdateView has to run again after a purchase; GunSliderControl calls it from the article's buy
 * and upgrade events.
 */
#include "game/ui/shops/GunShopView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/ui/Text.h"
#include "game/core/saves/GunSaveEntity.h"
#include "game/ui/shops/GunShopItem.h"
#include "game/ui/shops/StickyRocketShopItem.h"

namespace game {

void GunShopView::Describe(engine::TypeBuilder<GunShopView>& t) {
    t.Base<AbstractShopItemView>();
    engine::Field(t, "_gunName", &GunShopView::_gunName);
}

void GunShopView::UpdateView() {
    AbstractShopItemView::UpdateView();
    // Rockets return at once, even without a label, so the gun wording below is never used for
    // them.
    if (auto* rockets = GetFocusedItem<StickyRocketShopItem>()) {
        if (_gunName)
            _gunName->SetText(std::to_string(rockets->count) + "x " + rockets->itemLabel);
        return;
    }
    auto* item = GetFocusedItem<GunShopItem>();
    if (!item || !_gunName)
        return;
    // An article without upgrade prices shows $0 instead of reading an empty vector.
    const int packPrice = item->upgradePrices.empty() ? 0 : item->upgradePrices[0];
    GunSaveEntity* save = item->gunSave();
    // Armor is tested by itself because full armor counts as owned and would otherwise get the
    // ammunition text.
    if (item->isArmor || !item->IsBuyed())
        _gunName->SetText(item->gameObject()->name() + "\n$" + std::to_string(item->price));
    else if (save && save->IsGrenade())
        // The pack's price is what a purchase charges: the first upgrade price.
        _gunName->SetText(std::to_string(item->ammo) + "x " + item->itemLabel + "\n$" +
                          std::to_string(packPrice));
    else
        _gunName->SetText(std::to_string(item->ammo) + " ammo for\n" + item->itemLabel + "\n$" +
                          std::to_string(packPrice));
}

}  // namespace game
