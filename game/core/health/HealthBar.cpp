/*
 * Polls a Health each frame and mirrors it in two optional widgets: the slider gets the fraction
 * on each pass, the label gets new text only after a change.
 */
#include "game/core/health/HealthBar.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/core/health/Health.h"

namespace game {

void HealthBar::Describe(engine::TypeBuilder<HealthBar>& t) {
    engine::Field(t, "health", &HealthBar::health);
    engine::Field(t, "label", &HealthBar::label);
}

void HealthBar::Awake() {
    slider = GetComponent<engine::Slider>();
}

void HealthBar::Update() {
    if (!health)
        return;
    if (slider)
        slider->SetValue(health->GetCurrentHealth());
    if (!label)
        return;
    const float current = health->GetCurrentHealthNumeric();
    // The remembered values start at -1, which differs from an ordinary reading, so the first pass
    // writes the label.
    if (current == lastHealth && health->maxHealth == lastMaxHealth)
        return;
    lastHealth = current;
    lastMaxHealth = health->maxHealth;
    // The casts cut off the fraction: 99.9 of 500 shows as 99/500, and 0.4 shows as 0 although the
    // target still lives.
    label->SetText(engine::Format("{0}/{1}", static_cast<int>(current), static_cast<int>(lastMaxHealth)));
}

}  // namespace game
