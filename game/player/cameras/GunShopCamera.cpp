/*
 * Awake looks up a slider control only when none was assigned, OnEnable snaps to initPosition if
 * there is one, and Update reads the slider's target anew each frame, so a change of target is
 * followed from wherever the camera is.
 */
#include "game/player/cameras/GunShopCamera.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/shops/GunSliderControl.h"

namespace game {

void GunShopCamera::Awake() {
    if (!sliderControl)
        sliderControl = ServiceLocator::Get<GunSliderControl>();
}

void GunShopCamera::OnEnable() {
    if (initPosition)
        transform()->SetPositionAndRotation(initPosition->position(), initPosition->rotation());
}

void GunShopCamera::Update() {
    GunSliderControl* slider = sliderControl.get();
    if (!slider)
        return;
    const float dt = engine::Time::deltaTime();
    transform()->SetPosition(
        engine::Vector3::MoveTowards(transform()->position(), slider->GetTargetCameraPosition(), speed * dt));
    // Turning is capped by rotationSpeed: at 20 degrees per second a 90 degree turn takes 4.5
    // seconds, however soon the position arrives.
    transform()->SetRotation(engine::Quaternion::RotateTowards(
        transform()->rotation(), slider->GetTargetCameraRotation(), rotationSpeed * dt));
}

void GunShopCamera::Describe(engine::TypeBuilder<GunShopCamera>& t) {
    engine::Field(t, "speed", &GunShopCamera::speed);
    engine::Field(t, "rotationSpeed", &GunShopCamera::rotationSpeed);
    engine::Field(t, "initPosition", &GunShopCamera::initPosition);
    engine::Field(t, "sliderControl", &GunShopCamera::sliderControl);
}

}  // namespace game
