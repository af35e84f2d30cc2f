#include "game/ui/shops/GunSliderControl.h"

#include "engine/data/Field.h"

namespace game {

engine::Vector3 GunSliderControl::GetTargetCameraPosition() const {
    const engine::Transform* item = focusedItem ? focusedItem->parent() : nullptr;
    const engine::Vector3 at = item ? item->position() : transform()->position();
    return at - transform()->TransformDirection(cameraOffset);
}

engine::Quaternion GunSliderControl::GetTargetCameraRotation() const {
    return engine::Quaternion::LookRotation(transform()->TransformDirection(cameraOffset));
}

void GunSliderControl::Describe(engine::TypeBuilder<GunSliderControl>& t) {
    engine::Field(t, "cameraOffset", &GunSliderControl::cameraOffset);
}

}  // namespace game
