// SliderController: glues the shop carousel to the finger while it is down (a drag across the whole screen
// moves gluedSpeed articles) and snaps it on release by the gesture: a flick to the next or previous
// article, a slow release to the nearest.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/ui/carousel/SlideGestureController.h"

namespace game {

class SliderControl;
class TouchDistanceController;

class SliderController : public engine::MonoBehaviour {
public:
    float gluedSpeed = 2.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGesture(SlideGestureController::Gesture gesture);
    // Stops the carousel's move.
    void OnGlue();

    static void Describe(engine::TypeBuilder<SliderController>& t);

    // Runtime state
    engine::Ref<SliderControl> slider;
    engine::Ref<SlideGestureController> slideGestureController;
    engine::Ref<TouchDistanceController> touchDistanceController;
    bool glued = false;
};

}  // namespace game
