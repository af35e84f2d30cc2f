// SlideGunShopButton: a shop's arrow button; steps the carousel of the zone the player stands in.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/EnumCodec.h"

namespace game {

class GunSliderControl;

enum class SlideGunShopDirection { Left = 0, Right = 1 };

inline engine::EnumNames<SlideGunShopDirection> DescribeEnum(SlideGunShopDirection) {
    return {{SlideGunShopDirection::Left, "Left"}, {SlideGunShopDirection::Right, "Right"}};
}

class SlideGunShopButton : public engine::MonoBehaviour {
public:
    SlideGunShopDirection direction = SlideGunShopDirection::Right;
    // The scene's carousel at creation; the zone the player stands in replaces it.
    engine::Ref<GunSliderControl> gunSlider;

    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<SlideGunShopButton>& t);
};

}  // namespace game
