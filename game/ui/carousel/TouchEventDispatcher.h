// TouchEventDispatcher: follows one finger at a time for the shop carousels and raises down, move and up
// for it. A finger that lands on the interface (as the sibling UILayerTester tells) is not followed.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Touch.h"
#include "game/core/services/Event.h"

namespace game {

class UILayerTester;

class TouchEventDispatcher : public engine::MonoBehaviour {
public:
    using TouchEventHandler = Event<const engine::Touch&>;

    TouchEventHandler onTouchDown;
    TouchEventHandler onTouchMove;
    TouchEventHandler onTouchUp;

    void Awake() override;
    void Update() override;

    bool isPressed() const { return isPressed_; }
    int touchId() const { return touchId_; }

    static void Describe(engine::TypeBuilder<TouchEventDispatcher>& t);

private:
    // Runtime state
    engine::Ref<UILayerTester> uiLayerTester;
    bool isPressed_ = false;
    int touchId_ = 0;
};

}  // namespace game
