// TouchRotate: with exactly one finger down, grows its object's local Euler angles by the length of the
// finger's previous position (in screen pixels) times each axis' sensitivity.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"

namespace game {

class TouchRotate : public engine::MonoBehaviour {
public:
    float sensitivityX = 0.0f;
    float sensitivityY = 0.0f;
    float sensitivityZ = 0.0f;

    void Update() override;

    static void Describe(engine::TypeBuilder<TouchRotate>& t) {
        engine::Field(t, "sensitivityX", &TouchRotate::sensitivityX);
        engine::Field(t, "sensitivityY", &TouchRotate::sensitivityY);
        engine::Field(t, "sensitivityZ", &TouchRotate::sensitivityZ);
    }
};

}  // namespace game
