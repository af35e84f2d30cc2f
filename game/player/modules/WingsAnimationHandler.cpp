/*
 * Drives the wings' animator each frame from the flight axes the setters wrote onto it earlier,
 * and re-rolls the idle variant whenever the timer started in Awake runs out.
 */
#include "game/player/modules/WingsAnimationHandler.h"

#include "engine/core/Fields.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"

namespace game {

void WingsAnimationHandler::Describe(engine::TypeBuilder<WingsAnimationHandler>& t) {
    engine::Field(t, "wingsAnimator", &WingsAnimationHandler::wingsAnimator);
}

void WingsAnimationHandler::Awake() {
    RandomTimer.Run(RandomTimeDelay);
}

void WingsAnimationHandler::Update() {
    if (!wingsAnimator)
        return;
    if (RandomTimer.Done()) {
        wingsAnimator->SetInteger(randomStateHash, engine::Random::Range(0, 2));
        RandomTimer.Run(RandomTimeDelay);
    }
    const float x = FlyX(), y = FlyY(), z = FlyZ();
    // Only the exact value 0 counts as level: y = -0.4 and y = 0.4 both give 1.
    SetFloat(flyUpDownHash, y == 0.0f ? 0.0f : 1.0f);
    const float speed = (x != 0.0f || y != 0.0f || z != 0.0f) ? OtherTimeScale : IdleTimeScale;
    if (wingsAnimator->speed() != speed)
        wingsAnimator->SetSpeed(speed);
}

}  // namespace game
