/*
 * Finds its text component in Awake, so SetItem writes nothing before that; a null article leaves
 * the previous text in place.
 */
#include "game/ui/shops/LockedShopItemLabel.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "game/ui/shops/AbstractShopItem.h"

namespace game {

void LockedShopItemLabel::Describe(engine::TypeBuilder<LockedShopItemLabel>&) {}

void LockedShopItemLabel::Awake() {
    label = gameObject()->GetComponent<engine::Text>();
}

void LockedShopItemLabel::SetItem(AbstractShopItem* shopItem) {
    if (shopItem && label)
        label->SetText(engine::Format("Available at level {0:N0}", shopItem->minLevel));
}

}  // namespace game
