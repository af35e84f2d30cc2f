// GunShopCamera: the camera of the gun and skateboard shops. Enabled, it jumps to its start pose; each frame
// it glides toward the carousel's camera pose for the focused item.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class GunSliderControl;

class GunShopCamera : public engine::MonoBehaviour {
public:
    float speed = 5.0f;           // metres per second
    float rotationSpeed = 20.0f;  // degrees per second
    engine::Ref<engine::Transform> initPosition;
    // The carousel of the shop the player is in; the scene's at creation.
    engine::Ref<GunSliderControl> sliderControl;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<GunShopCamera>& t);
};

}  // namespace game
