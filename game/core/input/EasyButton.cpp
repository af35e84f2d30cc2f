/*
 * Each press sets a flag and starts a timer that Pressed reads together, while a release clears
 * both. RealPressed reads the flag alone.
 */
#include "game/core/input/EasyButton.h"

#include "engine/core/Fields.h"
#include "engine/data/Field.h"

namespace game {

void EasyButton::Describe(engine::TypeBuilder<EasyButton>& t) {
    engine::Field(t, "maxPressedDuration", &EasyButton::maxPressedDuration);
}

void EasyButton::OnPointerDown(engine::PointerEventData&) {
    pressed = true;
    // The duration is read at each press, so a changed value applies from the next one.
    pressedTimer.Run(maxPressedDuration);
}

void EasyButton::OnPointerUp(engine::PointerEventData&) {
    pressed = false;
    pressedTimer.Stop();
}

}  // namespace game
