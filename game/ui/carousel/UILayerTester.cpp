/*
 * Turns a screen touch into a point near the UI root and casts a short ray from there to see
 * whether a UI collider lies under the finger. Awake stores the root's transform, which both
 * methods depend on.
 */
#include "game/ui/carousel/UILayerTester.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRoot.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void UILayerTester::Describe(engine::TypeBuilder<UILayerTester>&) {}

void UILayerTester::Awake() {
    engine::UIRoot* root = ServiceLocator::Get<engine::UIRoot>();
    uiRootTransform = root ? root->transform() : nullptr;
}

engine::Vector3 UILayerTester::CalculateRayPosition(const engine::Touch& touch) const {
    engine::Transform* root = uiRootTransform.get();
    if (!root)
        return engine::Vector3::zero;
    const engine::Vector3 scale = root->lossyScale();
    // With a screen 1920 wide, a touch at x 1200 and a root scale of 0.002, the ray starts (1200 -
    // 960) * 0.002 = 0.48 to the right of the root.
    const float halfWidth = static_cast<float>(engine::Screen::width() / 2);
    const float halfHeight = static_cast<float>(engine::Screen::height() / 2);
    return root->position() + engine::Vector3((touch.position.x - halfWidth) * scale.x,
                                              (touch.position.y - halfHeight) * scale.y, -0.5f);
}

bool UILayerTester::CollideWithUI(const engine::Touch& touch) const {
    // Without a root no touch counts as being on the interface, so the dispatcher follows them
    // all.
    if (!uiRootTransform)
        return false;
    // Starting 0.5 in front with length 1, the ray reaches 0.5 behind the root's plane.
    return engine::Physics::Raycast(CalculateRayPosition(touch), engine::Vector3::forward, 1.0f,
                                    1 << engine::UIRoot::kLayer);
}

}  // namespace game
