// GunShopView: the gun shop's description of the focused article: a gun or the armor not owned shows its
// name and price; an owned gun its ammunition pack and that pack's price; a grenade pack its count and the
// price it is charged.
#pragma once

#include "game/ui/shops/AbstractShopItemView.h"

namespace game {

class GunShopView : public AbstractShopItemView {
public:
    engine::Ref<engine::Text> _gunName;

    void UpdateView() override;

    static void Describe(engine::TypeBuilder<GunShopView>& t);
};

}  // namespace game
