// HealthBar: shows a Health as a slider and, when a label is set, as "current/max" in whole numbers; the
// label is rewritten only when the hit points or the maximum changed. The player's bar derives from it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class Health;

class HealthBar : public engine::MonoBehaviour {
public:
    engine::Ref<Health> health;
    engine::Ref<engine::Text> label;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<HealthBar>& t);

protected:
    // Runtime state
    engine::Ref<engine::Slider> slider;
    float lastMaxHealth = -1.0f;
    float lastHealth = -1.0f;
};

}  // namespace game
