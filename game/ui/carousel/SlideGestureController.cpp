/*
 * Turns touch events into a gesture: each move overwrites lastSpeed, and the release compares it
 * with minimalSpeed and raises OnGesture. Only the last move counts, not the length of the whole
 * drag. The handlers are attached to the dispatcher just while the component is enabled.
 */
#include "game/ui/carousel/SlideGestureController.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/render/Screen.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/carousel/TouchEventDispatcher.h"

namespace game {

void SlideGestureController::Describe(engine::TypeBuilder<SlideGestureController>& t) {
    engine::Field(t, "minimalSpeed", &SlideGestureController::minimalSpeed);
}

void SlideGestureController::Awake() {
    touchEventDispatcher = ServiceLocator::Get<TouchEventDispatcher>();
}

void SlideGestureController::OnEnable() {
    if (TouchEventDispatcher* d = touchEventDispatcher.get()) {
        d->onTouchMove.Add(this, &SlideGestureController::OnTouchMove);
        d->onTouchUp.Add(this, &SlideGestureController::OnTouchUp);
    }
}

void SlideGestureController::OnDisable() {
    if (TouchEventDispatcher* d = touchEventDispatcher.get()) {
        d->onTouchMove.Remove(this, &SlideGestureController::OnTouchMove);
        d->onTouchUp.Remove(this, &SlideGestureController::OnTouchUp);
    }
    // A drag cut short by disabling must not lend its speed to the next release.
    lastSpeed = 0.0f;
}

// Pixels over seconds over pixels per inch: 12 pixels in 0.02 s at 100 dpi is 600 / 100 = 6 inches
// per second, a flick at a threshold of 5.
void SlideGestureController::OnTouchMove(const engine::Touch& touch) {
    const float dt = engine::Time::deltaTime();
    const float dpi = engine::Screen::dpi();
    // A frame without time or a screen without a density gives no speed rather than an infinite one.
    lastSpeed = dt > 0.0f && dpi > 0.0f ? touch.deltaPosition.x / dt / dpi : 0.0f;
}

void SlideGestureController::OnTouchUp(const engine::Touch&) {
    if (OnGesture.HasSubscribers()) {
        Gesture gesture = Gesture::Stay;
        // Rightward motion is positive, and a speed equal to the threshold already counts as a
        // flick.
        if (lastSpeed >= minimalSpeed)
            gesture = Gesture::SlideRight;
        else if (lastSpeed <= -minimalSpeed)
            gesture = Gesture::SlideLeft;
        OnGesture.Raise(gesture);
    }
    lastSpeed = 0.0f;
}

}  // namespace game
