// FocusedGunShopItem: moves an article out of its row toward the camera (by focusOffset, in its stand's
// axes) while it is focused, and back when it is not, at `speed` metres per second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class AbstractShopItem;

class FocusedGunShopItem : public engine::MonoBehaviour {
public:
    engine::Vector3 focusOffset{0.0f, 0.0f, 0.5f};
    float speed = 1.0f;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<FocusedGunShopItem>& t);

private:
    // Runtime state
    engine::Ref<AbstractShopItem> item;
    engine::Vector3 initialPosition;
};

}  // namespace game
