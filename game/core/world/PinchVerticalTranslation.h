// PinchVerticalTranslation: with exactly three fingers down, raises its object each frame by the pinch of
// the first and third finger times `sensitivity`, that rise kept within 1.2 to 8.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class PinchVerticalTranslation : public engine::MonoBehaviour {
public:
    float sensitivity = 0.5f;

    void Update() override;

    static void Describe(engine::TypeBuilder<PinchVerticalTranslation>& t) {
        engine::Field(t, "sensitivity", &PinchVerticalTranslation::sensitivity);
    }
};

}  // namespace game
