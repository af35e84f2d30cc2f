// GunSliderControl: the gun and skateboard shops' carousel. So far only the camera pose that the gun shop
// camera steers toward (the focused item seen along cameraOffset) and Stop; the items and their focus come
// with the shops.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

class GunSliderControl : public engine::MonoBehaviour {
public:
    // From the camera to the focused item, in the carousel's frame.
    engine::Vector3 cameraOffset{0.0f, 0.0f, 1.0f};
    // The item in focus; the carousel itself while none is.
    engine::Ref<engine::Transform> focusedItem;

    engine::Vector3 GetTargetCameraPosition() const;
    engine::Quaternion GetTargetCameraRotation() const;
    // Unfocuses the focused item.
    void Stop() { focusedItem = nullptr; }

    static void Describe(engine::TypeBuilder<GunSliderControl>& t);
};

}  // namespace game
