#include "game/ui/shops/SlideGunShopButton.h"

#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/shops/GunSliderControl.h"

namespace game {

void SlideGunShopButton::Describe(engine::TypeBuilder<SlideGunShopButton>& t) {
    engine::Field(t, "direction", &SlideGunShopButton::direction);
    t.Method("OnClick", &SlideGunShopButton::OnClick);
}

void SlideGunShopButton::Awake() {
    if (!gunSlider)
        gunSlider = ServiceLocator::Get<GunSliderControl>();
}

void SlideGunShopButton::OnClick() {
    if (!gunSlider)
        return;
    if (direction == SlideGunShopDirection::Right)
        gunSlider->MoveRight();
    else
        gunSlider->MoveLeft();
}

}  // namespace game
