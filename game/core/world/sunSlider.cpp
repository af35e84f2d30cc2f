#include "game/core/world/sunSlider.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"

namespace game {

void sunSlider::sun() {
    if (!mainSlider)
        return;
    const float v = mainSlider->value();
    if (auto* light = GetComponent<engine::Light>())
        light->SetIntensity(engine::Mathf::Clamp(v <= 0.5f ? 2.0f * v : 2.0f - 2.0f * v, 0.001f, 3.0f));
    transform()->SetRotation(engine::Quaternion::Euler(v * 360.0f - 90.0f, -29.0f, 0.0f));
}

}  // namespace game
