// moveLimit: keeps each coordinate of its object's local position within its range.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class moveLimit : public engine::MonoBehaviour {
public:
    engine::Vector3 MinRange{-6.0f, -6.0f, -6.0f};
    engine::Vector3 MaxRange{6.0f, 6.0f, 6.0f};

    void Update() override {
        transform()->SetLocalPosition(
            engine::Vector3::Min(engine::Vector3::Max(transform()->localPosition(), MinRange), MaxRange));
    }

    static void Describe(engine::TypeBuilder<moveLimit>& t) {
        engine::Field(t, "MinRange", &moveLimit::MinRange);
        engine::Field(t, "MaxRange", &moveLimit::MaxRange);
    }
};

}  // namespace game
