// SelectShopItemButton: selects the article set on it (the article is set in data).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class AbstractShopItem;

class SelectShopItemButton : public engine::MonoBehaviour {
public:
    engine::Ref<AbstractShopItem> item;

    void SetItem(AbstractShopItem* shopItem);
    void OnClick();

    static void Describe(engine::TypeBuilder<SelectShopItemButton>& t);
};

}  // namespace game
