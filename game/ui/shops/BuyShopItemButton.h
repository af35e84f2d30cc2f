// BuyShopItemButton: buys the article it holds, or upgrades it once owned. An upgrading button writes
// "Buy $price" or "Upgrade $price" on itself when given an article; a simple one keeps its own text.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/EnumCodec.h"
#include "engine/ui/Text.h"

namespace game {

class AbstractShopItem;

enum class BuyShopItemButtonType {
    Simple = 0,
    Upgrading = 1,
};

inline engine::EnumNames<BuyShopItemButtonType> DescribeEnum(BuyShopItemButtonType) {
    return {{BuyShopItemButtonType::Simple, "Simple"}, {BuyShopItemButtonType::Upgrading, "Upgrading"}};
}

class BuyShopItemButton : public engine::MonoBehaviour {
public:
    BuyShopItemButtonType type = BuyShopItemButtonType::Upgrading;
    engine::Ref<engine::Text> _text;
    engine::Ref<AbstractShopItem> item;

    void SetItem(AbstractShopItem* shopItem);
    // Decides between buying and upgrading from the article's ownership at the moment of the click.
    void OnClick();

    static void Describe(engine::TypeBuilder<BuyShopItemButton>& t);
};

}  // namespace game
