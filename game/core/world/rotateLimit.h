// rotateLimit: keeps each local Euler angle of its object within its range.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class rotateLimit : public engine::MonoBehaviour {
public:
    engine::Vector3 MinRange{0.0f, 0.0f, 0.0f};
    engine::Vector3 MaxRange{360.0f, 360.0f, 360.0f};

    void Update() override {
        transform()->SetLocalEulerAngles(
            engine::Vector3::Min(engine::Vector3::Max(transform()->localEulerAngles(), MinRange), MaxRange));
    }

    static void Describe(engine::TypeBuilder<rotateLimit>& t) {
        engine::Field(t, "MinRange", &rotateLimit::MinRange);
        engine::Field(t, "MaxRange", &rotateLimit::MaxRange);
    }
};

}  // namespace game
