// TowerRadar: a radar dish turning about its up axis at 93 degrees per second, its angle kept below 360.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class TowerRadar : public engine::MonoBehaviour {
public:
    static constexpr float DegreesPerSecond = 93.0f;

    float angle = 0.0f;

    void Start() override { angle = 0.0f; }
    void Update() override;

    static void Describe(engine::TypeBuilder<TowerRadar>& t) {
        engine::Field(t, "angle", &TowerRadar::angle);
    }
};

}  // namespace game
