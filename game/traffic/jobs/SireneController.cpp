/*
 * Moves one value back and forth between 0 and 1 and gives light1 that share of the full intensity
 * and light2 the rest. Run and Stop switch the object itself, so the active flag is the only
 * on/off state.
 */
#include "game/traffic/jobs/SireneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"

namespace game {

void SireneController::Describe(engine::TypeBuilder<SireneController>& t) {
    engine::Field(t, "light1", &SireneController::light1);
    engine::Field(t, "light2", &SireneController::light2);
    engine::Field(t, "speed", &SireneController::speed);
    engine::Field(t, "maxLightIntensity", &SireneController::maxLightIntensity);
}

void SireneController::Run() {
    gameObject()->SetActive(true);
}

void SireneController::Stop() {
    gameObject()->SetActive(false);
}

bool SireneController::Running() const {
    return gameObject()->activeSelf();
}

void SireneController::Update() {
    current += engine::Time::deltaTime() * speed * static_cast<float>(direction);
    if (current >= 1.0f) {
        // Cutting off the overshoot keeps both intensities within 0 and maxLightIntensity, even
        // after a long frame.
        current = 1.0f;
        direction = -1;
    } else if (current <= 0.0f) {
        current = 0.0f;
        direction = 1;
    }
    if (light1)
        light1->SetIntensity(current * maxLightIntensity);
    if (light2)
        light2->SetIntensity((1.0f - current) * maxLightIntensity);
}

}  // namespace game
