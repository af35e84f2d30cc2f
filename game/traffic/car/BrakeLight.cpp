/*
 * Sets the renderer found on its own object from the car's brake input each Update; with either
 * reference missing it changes nothing.
 */
#include "game/traffic/car/BrakeLight.h"

#include "engine/data/Field.h"

namespace game {

void BrakeLight::Describe(engine::TypeBuilder<BrakeLight>& t) {
    engine::Field(t, "car", &BrakeLight::car);
}

void BrakeLight::Start() {
    lightRenderer = GetComponent<engine::Renderer>();
}

void BrakeLight::Update() {
    if (car && lightRenderer)
        lightRenderer->SetEnabled(car->BrakeInput() > 0.0f);
}

}  // namespace game
