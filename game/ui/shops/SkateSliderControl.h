// SkateSliderControl: the skate shop's carousel: the gun shop's, with the skate shop's view.
#pragma once

#include "game/ui/shops/GunSliderControl.h"

namespace game {

class SkateSliderControl : public GunSliderControl {
public:
    AbstractShopItemView* GetView() override;

    static void Describe(engine::TypeBuilder<SkateSliderControl>& t) { t.Base<GunSliderControl>(); }
};

}  // namespace game
