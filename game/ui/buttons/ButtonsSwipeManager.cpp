/*
 * Tracks which button group is held and switches the camera pad's swipe-in to match. Each Update
 * first ends a finished hold, then shows the other groups, then looks for a new press. That order
 * lets a release and a press in another group fall in the same frame.
 */
#include "game/ui/buttons/ButtonsSwipeManager.h"

#include "engine/data/Field.h"
#include "engine/touch/TouchInput.h"
#include "engine/touch/TouchPad.h"
#include "game/core/input/InputUtils.h"

namespace game {

void ButtonsSwipeManager::Describe(engine::TypeBuilder<ButtonsSwipeManager>& t) {
    engine::Field(t, "buttonGroups", &ButtonsSwipeManager::buttonGroups);
}

void ButtonsSwipeManager::SetSwipeIn(bool on) {
    if (auto* pad = engine::TouchInput::GetControl<engine::TouchPad>(CameraPadName))
        pad->SetSwipeIn(on);
}

void ButtonsSwipeManager::SwipeIn() {
    SetSwipeIn(true);
}

void ButtonsSwipeManager::SwipeOut() {
    SetSwipeIn(false);
}

void ButtonsSwipeManager::Update() {
    if (InputUtils::ControlMode() == ControlMode::Keyboard)
        return;
    const int count = static_cast<int>(buttonGroups.size());
    // The index is checked against the current size before use, so a list that has shrunk during a
    // hold ends the swipe instead of being read out of range.
    if (swiped_ && (swipedGroup < 0 || swipedGroup >= count || !buttonGroups[swipedGroup].Pressed())) {
        if (swipedGroup >= 0 && swipedGroup < count)
            buttonGroups[swipedGroup].Show();
        swiped_ = false;
        swipedGroup = -1;
        SwipeOut();
    }
    for (int i = 0; i < count; ++i)
        if (i != swipedGroup && buttonGroups[i].AnyActive())
            buttonGroups[i].Show();
    for (int i = 0; i < count; ++i) {
        if (!buttonGroups[i].PressedDown())
            continue;
        if (swiped_ && swipedGroup != i && swipedGroup >= 0 && swipedGroup < count)
            buttonGroups[swipedGroup].Show();
        swiped_ = true;
        swipedGroup = i;
        buttonGroups[i].Hide();
        SwipeIn();
        // One group at most takes over per frame: if two are pressed together, the lower index
        // wins.
        break;
    }
}

}  // namespace game
