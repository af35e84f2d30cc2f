/*
 * Passes a click on to the stored article's Select, which decides the outcome; after SetItem with
 * null, or with no article set, a click does nothing.
 */
#include "game/ui/shops/SelectShopItemButton.h"

#include "engine/data/Field.h"
#include "game/ui/shops/AbstractShopItem.h"

namespace game {

void SelectShopItemButton::Describe(engine::TypeBuilder<SelectShopItemButton>& t) {
    engine::Field(t, "item", &SelectShopItemButton::item);
    t.Method("OnClick", &SelectShopItemButton::OnClick);
}

void SelectShopItemButton::SetItem(AbstractShopItem* shopItem) {
    item = shopItem;
}

void SelectShopItemButton::OnClick() {
    if (AbstractShopItem* shopItem = item.get())
        shopItem->Select();
}

}  // namespace game
