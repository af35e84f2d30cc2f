// BrakeLight: shows the brake light's renderer exactly while the car's foot brake is pressed.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Renderer.h"
#include "game/traffic/car/CarController.h"

namespace game {

class BrakeLight : public engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<BrakeLight>& t);

    // Editor-set
    engine::Ref<CarController> car;

private:
    engine::Ref<engine::Renderer> lightRenderer;
};

}  // namespace game
