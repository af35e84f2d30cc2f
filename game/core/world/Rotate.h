// Rotate: turns its object in its own space by axis x rate degrees per second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Vector3.h"

namespace game {

class Rotate : public engine::MonoBehaviour {
public:
    engine::Vector3 axis;
    float rate = 0.0f;

    void Update() override {
        transform()->Rotate(axis * (engine::Time::deltaTime() * rate), engine::Space::Self);
    }

    static void Describe(engine::TypeBuilder<Rotate>& t) {
        engine::Field(t, "axis", &Rotate::axis);
        engine::Field(t, "rate", &Rotate::rate);
    }
};

}  // namespace game
