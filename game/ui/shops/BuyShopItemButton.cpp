/*
 * SetItem stores the article and writes the caption once, while OnClick asks the article again
 * whether it is owned. The caption is not rewritten after a purchase here; passing the article
 * again does that.
 */
#include "game/ui/shops/BuyShopItemButton.h"

#include "engine/core/Format.h"
#include "engine/data/Field.h"
#include "game/ui/shops/AbstractShopItem.h"

namespace game {

void BuyShopItemButton::Describe(engine::TypeBuilder<BuyShopItemButton>& t) {
    engine::Field(t, "type", &BuyShopItemButton::type);
    engine::Field(t, "_text", &BuyShopItemButton::_text);
    engine::Field(t, "item", &BuyShopItemButton::item);
    t.Method("OnClick", &BuyShopItemButton::OnClick);
}

void BuyShopItemButton::SetItem(AbstractShopItem* shopItem) {
    item = shopItem;
    // The article is stored before this test, so null clears the button and a Simple one still
    // reacts to clicks.
    if (type != BuyShopItemButtonType::Upgrading || !shopItem || !_text)
        return;
    _text->SetText(shopItem->IsBuyed() ? engine::Format("Upgrade ${0:N0}", shopItem->GetUpgradePrice())
                                       : engine::Format("Buy ${0:N0}", shopItem->price));
}

void BuyShopItemButton::OnClick() {
    AbstractShopItem* shopItem = item.get();
    if (!shopItem)
        return;
    if (shopItem->IsBuyed())
        shopItem->Upgrade();
    else
        shopItem->Buy();
}

}  // namespace game
