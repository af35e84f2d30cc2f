/*
 * Reads the frame's touches and reduces them to down, move and up events for a single finger,
 * identified by touchId_ while isPressed_ is set. Update works in two passes: the first ends the
 * followed touch, the second moves it or takes up a new one.
 */
#include "game/ui/carousel/TouchEventDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/ui/carousel/UILayerTester.h"

namespace game {

using engine::Touch;
using engine::TouchPhase;

void TouchEventDispatcher::Describe(engine::TypeBuilder<TouchEventDispatcher>&) {}

void TouchEventDispatcher::Awake() {
    uiLayerTester = gameObject()->GetComponent<UILayerTester>();
}

void TouchEventDispatcher::Update() {
    const std::vector<Touch> touches = engine::Input::touches();
    // Releasing comes first, whatever the order of the list, so a finger that lands in the same
    // frame can be taken up below.
    if (isPressed_) {
        for (const Touch& touch : touches) {
            // A finger the system took away (a call, a gesture) ends the touch as lifting it does.
            const bool gone = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            if (gone && touch.fingerId == touchId_) {
                isPressed_ = false;
                onTouchUp.Raise(touch);
                break;
            }
        }
    }
    for (const Touch& touch : touches) {
        if (isPressed_) {
            if (touch.fingerId != touchId_)
                continue;
            if (touch.phase == TouchPhase::Moved) {
                onTouchMove.Raise(touch);
                return;
            }
            if (touch.phase == TouchPhase::Stationary)
                return;
            continue;
        }
        // Since a finger is taken up in its Began phase alone, one that landed on the interface is
        // not followed when it later slides off.
        if (touch.phase != TouchPhase::Began)
            continue;
        if (uiLayerTester && uiLayerTester->CollideWithUI(touch))
            continue;
        // Set before the event, so handlers already see the new finger.
        isPressed_ = true;
        touchId_ = touch.fingerId;
        onTouchDown.Raise(touch);
        return;
    }
}

}  // namespace game
