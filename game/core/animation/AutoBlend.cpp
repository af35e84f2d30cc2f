#include "game/core/animation/AutoBlend.h"

namespace game {

AutoBlend::AutoBlend(int hash, float speed, engine::Animator* animator)
    : TargetValue(animator ? animator->GetFloat(hash) : 0.0f), hash(hash), speed(speed), animator(animator) {}

void AutoBlend::ForceValue(float value) {
    TargetValue = value;
    Done = true;
    if (animator)
        animator->SetFloat(hash, value);
}

void AutoBlend::Update(float deltaTime) {
    if (Done || !animator)
        return;
    const float current = animator->GetFloat(hash);
    const float step = speed * deltaTime;
    float value;
    if (TargetValue > current) {
        value = current + step;
        if (value >= TargetValue) {
            value = TargetValue;
            Done = true;
        }
    } else {
        value = current - step;
        if (value <= TargetValue) {
            value = TargetValue;
            Done = true;
        }
    }
    animator->SetFloat(hash, value);
}

}  // namespace game
