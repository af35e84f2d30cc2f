// AutoBlend: a float animator parameter moved toward a target at a fixed speed by its owner's per-frame
// Update; it lands exactly on the target.
#pragma once

#include "engine/anim/Animator.h"

namespace game {

class AutoBlend {
public:
    // The target starts at the parameter's current value, done.
    AutoBlend(int hash, float speed, engine::Animator* animator);

    void BlendTo(float value) {
        TargetValue = value;
        Done = false;
    }
    // Stops any blend and sets the parameter at once.
    void ForceValue(float value);
    void Update(float deltaTime);

    float TargetValue = 0.0f;
    bool Done = true;

private:
    int hash;
    float speed;
    engine::Ref<engine::Animator> animator;
};

}  // namespace game
