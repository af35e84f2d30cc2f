/*
 * Answers for a set of touch buttons as if they were one: the queries stop at the first button
 * that qualifies, and an empty group gives false to all of them.
 */
#include "game/ui/buttons/SwipeButtonGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/touch/TouchInput.h"

namespace game {

namespace {

// Being active in the hierarchy also takes the parents into account, so buttons under a hidden
// panel do not count.
bool Counts(const engine::Ref<engine::TouchButton>& button) {
    return button && button->gameObject()->activeInHierarchy();
}

}  // namespace

void SwipeButtonGroup::Describe(engine::TypeBuilder<SwipeButtonGroup>& t) {
    engine::Field(t, "buttons", &SwipeButtonGroup::buttons);
}

bool SwipeButtonGroup::Pressed() const {
    for (const auto& button : buttons)
        if (Counts(button) && engine::TouchInput::GetButton(button->gameObject()->name()))
            return true;
    return false;
}

bool SwipeButtonGroup::PressedDown() const {
    for (const auto& button : buttons)
        if (Counts(button) && engine::TouchInput::GetButtonDown(button->gameObject()->name()))
            return true;
    return false;
}

bool SwipeButtonGroup::AnyActive() const {
    for (const auto& button : buttons)
        if (Counts(button))
            return true;
    return false;
}

// Inactive buttons are included here, unlike in the queries, so one deactivated while hidden
// becomes visible again with its group.
void SwipeButtonGroup::SetVisible(bool visible) {
    for (const auto& button : buttons)
        if (button)
            button->SetVisible(visible);
}

}  // namespace game
