/*
 * Keeps the touch-down point and the latest point of the finger that TouchEventDispatcher follows,
 * and gives their difference on request. The dispatcher is looked up in Awake, so that OnEnable
 * can subscribe to it. Its down, move and up events are the only writers of the state here;
 * readers such as SliderController poll it.
 */
#include "game/ui/carousel/TouchDistanceController.h"

#include "game/core/services/ServiceLocator.h"
#include "game/ui/carousel/TouchEventDispatcher.h"

namespace game {

void TouchDistanceController::Describe(engine::TypeBuilder<TouchDistanceController>&) {}

void TouchDistanceController::Awake() {
    touchEventDispatcher = ServiceLocator::Get<TouchEventDispatcher>();
}

void TouchDistanceController::OnEnable() {
    if (TouchEventDispatcher* d = touchEventDispatcher.get()) {
        d->onTouchDown.Add(this, &TouchDistanceController::OnTouchDown);
        d->onTouchMove.Add(this, &TouchDistanceController::OnTouchMove);
        d->onTouchUp.Add(this, &TouchDistanceController::OnTouchUp);
    }
}

void TouchDistanceController::OnDisable() {
    if (TouchEventDispatcher* d = touchEventDispatcher.get()) {
        d->onTouchDown.Remove(this, &TouchDistanceController::OnTouchDown);
        d->onTouchMove.Remove(this, &TouchDistanceController::OnTouchMove);
        d->onTouchUp.Remove(this, &TouchDistanceController::OnTouchUp);
    }
}

engine::Vector3 TouchDistanceController::GetDistance() const {
    // Down at (100, 200) and now at (160, 190) gives (60, -10, 0).
    return touched ? currentTouchPosition - touchDownPosition : engine::Vector3::zero;
}

void TouchDistanceController::OnTouchDown(const engine::Touch& touch) {
    touched = true;
    // Both points start equal, so the distance is zero until the first move and nothing is left
    // over from the previous touch.
    touchDownPosition = currentTouchPosition = engine::Vector3(touch.position.x, touch.position.y, 0.0f);
}

void TouchDistanceController::OnTouchMove(const engine::Touch& touch) {
    currentTouchPosition = engine::Vector3(touch.position.x, touch.position.y, 0.0f);
}

void TouchDistanceController::OnTouchUp(const engine::Touch&) {
    touched = false;
}

}  // namespace game
