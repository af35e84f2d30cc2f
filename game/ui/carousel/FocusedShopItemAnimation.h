// FocusedShopItemAnimation: turns the focused article slowly about its up axis, and turns an article that
// lost the focus back to its first pose.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"

namespace game {

class AbstractShopItem;

class FocusedShopItemAnimation : public engine::MonoBehaviour {
public:
    // Degrees per second.
    float rotationSpeed = 20.0f;
    float unfocusedRotationSpeed = 100.0f;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<FocusedShopItemAnimation>& t);

    // Runtime state
    engine::Ref<AbstractShopItem> item;
    engine::Quaternion initialRotation;
    bool running = false;
};

}  // namespace game
