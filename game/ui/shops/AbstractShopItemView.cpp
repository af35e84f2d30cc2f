/*
 * Draws one focused shop article. Focus stores the article and redraws; UpdateView asks the
 * article for its state again each time, so it has to be called after a purchase or upgrade for
 * the change to show.
 */
#include "game/ui/shops/AbstractShopItemView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/ui/shops/AbstractShopItem.h"
#include "game/ui/shops/BuyShopItemButton.h"

namespace game {

void AbstractShopItemView::Describe(engine::TypeBuilder<AbstractShopItemView>& t) {
    engine::Field(t, "nameLabel", &AbstractShopItemView::nameLabel);
    engine::Field(t, "focusedItem", &AbstractShopItemView::focusedItem);
    engine::Field(t, "buyButton", &AbstractShopItemView::buyButton);
}

void AbstractShopItemView::Focus(AbstractShopItem* shopItem) {
    focusedItem = shopItem;
    UpdateView();
}

void AbstractShopItemView::UpdateView() {
    AbstractShopItem* item = focusedItem.get();
    if (!item)
        return;
    const bool owned = item->IsBuyed();
    const bool upgradable = owned && item->IsUpgradable();
    // Hidden for a locked article and for an owned one with no upgrade left.
    if (buyButton)
        buyButton->gameObject()->SetActive(!item->IsLocked() && (!owned || upgradable));
    if (nameLabel) {
        std::string text = item->itemLabel;
        // An unowned article priced 1500 adds a second line "$1,500"; a fully upgraded one shows
        // its label alone.
        if (!owned)
            text += engine::Format("\n${0:N0}", item->price);
        else if (upgradable)
            text += engine::Format("\n${0:N0}", item->GetUpgradePrice());
        nameLabel->SetText(text);
    }
    if (buyButton)
        buyButton->SetItem(item);
}

}  // namespace game
