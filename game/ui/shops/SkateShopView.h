// SkateShopView: the skate shop's view of the focused board; it refreshes as the base view does.
#pragma once

#include "game/ui/shops/AbstractShopItemView.h"

namespace game {

class SkateShopView : public AbstractShopItemView {
public:
    static void Describe(engine::TypeBuilder<SkateShopView>& t) { t.Base<AbstractShopItemView>(); }
};

}  // namespace game
