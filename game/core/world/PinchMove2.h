// PinchMove2: with exactly two fingers down, moves its object's local position by how far they came
// together in this frame times each axis' sensitivity.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class PinchMove2 : public engine::MonoBehaviour {
public:
    float sensitivityX = 0.0f;
    float sensitivityY = 0.0f;
    float sensitivityZ = 0.0f;

    void Update() override;

    static void Describe(engine::TypeBuilder<PinchMove2>& t) {
        engine::Field(t, "sensitivityX", &PinchMove2::sensitivityX);
        engine::Field(t, "sensitivityY", &PinchMove2::sensitivityY);
        engine::Field(t, "sensitivityZ", &PinchMove2::sensitivityZ);
    }
};

}  // namespace game
