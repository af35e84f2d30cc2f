// SlideGestureController: classifies the release of the followed finger as a flick left or right or a
// slow release, from the finger's last horizontal speed in screen inches per second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/EnumCodec.h"
#include "engine/input/Touch.h"
#include "game/core/services/Event.h"

namespace game {

class TouchEventDispatcher;

class SlideGestureController : public engine::MonoBehaviour {
public:
    enum class Gesture { SlideLeft = 0, Stay = 1, SlideRight = 2 };
    using GestureEventHandler = Event<Gesture>;

    // Inches per second from which a release is a flick.
    float minimalSpeed = 5.0f;
    GestureEventHandler OnGesture;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<SlideGestureController>& t);

    // Runtime state
    engine::Ref<TouchEventDispatcher> touchEventDispatcher;
    float lastSpeed = 0.0f;

private:
    void OnTouchMove(const engine::Touch& touch);
    void OnTouchUp(const engine::Touch& touch);
};

}  // namespace game
