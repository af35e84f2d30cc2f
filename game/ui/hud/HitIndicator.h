// HitIndicator: one arrow of the hit indicator screen. Shown for an aggressor, it fades in within about a
// third of a second, then fades out over 2 seconds and frees itself.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace game {

class HitIndicator : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;

    // Points the arrow at the target and fades it in from its current opacity.
    void Show(engine::Transform* target);

    engine::Transform* Target() const { return target.get(); }
    void SetTarget(engine::Transform* value) { target = value; }
    // Free: the arrow's object is hidden.
    bool IsReady() const { return !gameObject()->activeSelf(); }
    bool IsFadeIn() const { return isFadeIn; }
    // The arrow image's opacity (0 before the image is found).
    float Alpha() const;

private:
    // Runtime state
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Image> image;
    engine::Color minColor;
    bool isFadeIn = false;
};

}  // namespace game
