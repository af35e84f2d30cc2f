/*
 * Update polls the touch distance and, while a finger is down, hands its horizontal travel to the
 * row as an index shift, while gestures arrive separately as events and become snaps. Awake looks
 * up the row and both services, so it must run before OnEnable subscribes. The glued flag spans
 * the time from the first frame that sees a touch to the first that sees none.
 */
#include "game/ui/carousel/SliderController.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/render/Screen.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/carousel/SliderControl.h"
#include "game/ui/carousel/TouchDistanceController.h"

namespace game {

using Gesture = SlideGestureController::Gesture;

void SliderController::Describe(engine::TypeBuilder<SliderController>& t) {
    engine::Field(t, "gluedSpeed", &SliderController::gluedSpeed);
}

void SliderController::Awake() {
    slider = gameObject()->GetComponent<SliderControl>();
    slideGestureController = ServiceLocator::Get<SlideGestureController>();
    touchDistanceController = ServiceLocator::Get<TouchDistanceController>();
}

void SliderController::OnEnable() {
    if (SlideGestureController* gestures = slideGestureController.get())
        gestures->OnGesture.Add(this, &SliderController::OnGesture);
}

void SliderController::OnDisable() {
    if (SlideGestureController* gestures = slideGestureController.get())
        gestures->OnGesture.Remove(this, &SliderController::OnGesture);
}

void SliderController::Update() {
    TouchDistanceController* touches = touchDistanceController.get();
    SliderControl* row = slider.get();
    if (!touches || !row)
        return;
    if (!glued) {
        if (touches->Touched()) {
            glued = true;
            // The frame that first sees the touch just halts a running snap; the drag starts with
            // the next Update.
            row->StopMove();
        }
        return;
    }
    if (touches->Touched()) {
        // The distance counts from touch-down, not from the last frame, so the whole drag so far
        // is passed each time. With gluedSpeed 2, a finger 540 pixels to the right on a screen
        // 1080 wide gives 2 * 0.5 = 1.
        const float width = static_cast<float>(engine::Screen::width());
        if (width > 0.0f)
            row->MoveIndex(gluedSpeed * (touches->GetDistance().x / width));
        return;
    }
    glued = false;
}

void SliderController::OnGesture(Gesture gesture) {
    SliderControl* row = slider.get();
    if (!row)
        return;
    // The gesture names the finger's way and MoveTo the index's, hence the swap: pushing the row
    // left brings up the article on the right.
    switch (gesture) {
        case Gesture::SlideLeft:
            row->MoveTo(ItemSliderDirection::Right);
            break;
        case Gesture::Stay:
            row->MoveTo(ItemSliderDirection::Auto);
            break;
        case Gesture::SlideRight:
            row->MoveTo(ItemSliderDirection::Left);
            break;
    }
}

void SliderController::OnGlue() {
    if (SliderControl* row = slider.get())
        row->StopMove();
}

}  // namespace game
