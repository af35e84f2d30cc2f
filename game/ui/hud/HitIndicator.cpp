/*
 * Runs the fade of one arrow as two phases on the image's alpha. Show starts the rise, Update
 * switches to the fall once the alpha is 1, and at 0 it drops the target and deactivates the
 * object, which is what IsReady reports as free.
 */
#include "game/ui/hud/HitIndicator.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

namespace {
constexpr float FadeInSpeed = 3.0f;
constexpr float FadeOutSpeed = 0.5f;
}  // namespace

void HitIndicator::Awake() {
    image = GetComponent<engine::Image>();
    if (!image)
        return;
    minColor = image->color();
    // The image keeps its own tint; just the opacity starts at 0.
    minColor.a = 0.0f;
    image->SetColor(minColor);
}

void HitIndicator::Update() {
    if (!image)
        return;
    engine::Color color = image->color();
    const float t = engine::Time::deltaTime();
    if (isFadeIn) {
        // This frame just switches the phase; the alpha begins to fall on the next one.
        if (color.a >= 1.0f)
            isFadeIn = false;
        else
            color.a = engine::Mathf::Clamp01(color.a + FadeInSpeed * t);
    } else {
        if (color.a <= 0.0f) {
            target = nullptr;
            gameObject()->SetActive(false);
            return;
        }
        color.a = engine::Mathf::Clamp01(color.a - FadeOutSpeed * t);
    }
    image->SetColor(color);
}

void HitIndicator::Show(engine::Transform* newTarget) {
    target = newTarget;
    isFadeIn = true;
    gameObject()->SetActive(true);
}

float HitIndicator::Alpha() const {
    return image ? image->color().a : 0.0f;
}

}  // namespace game
