// PinchMove3: PinchMove2 with exactly three fingers down, measured between the first and the third.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class PinchMove3 : public engine::MonoBehaviour {
public:
    float sensitivityX = 0.0f;
    float sensitivityY = 0.0f;
    float sensitivityZ = 0.0f;

    void Update() override;

    static void Describe(engine::TypeBuilder<PinchMove3>& t) {
        engine::Field(t, "sensitivityX", &PinchMove3::sensitivityX);
        engine::Field(t, "sensitivityY", &PinchMove3::sensitivityY);
        engine::Field(t, "sensitivityZ", &PinchMove3::sensitivityZ);
    }
};

}  // namespace game
