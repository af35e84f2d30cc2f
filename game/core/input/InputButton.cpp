/*
 * Routes one query for a held or just-pressed button to the input source of the current control
 * mode.
 */
#include "game/core/input/InputButton.h"

#include "engine/input/Input.h"
#include "engine/touch/TouchInput.h"
#include "game/core/input/InputUtils.h"

namespace game {

bool InputButton::GetButtonState(bool isPress) const {
    if (InputUtils::ControlMode() == ControlMode::Keyboard) {
        // An empty name means the button does not exist in this mode: MechFly, with no input name,
        // reads false on the keyboard, and Map, with no control name, reads false on touch.
        if (inputName.empty() || InputUtils::GetIsGamePaused())
            return false;
        return isPress ? engine::Input::GetButton(inputName) : engine::Input::GetButtonDown(inputName);
    }
    if (buttonName.empty())
        return false;
    return isPress ? engine::TouchInput::GetButton(buttonName)
                   : engine::TouchInput::GetButtonDown(buttonName);
}

}  // namespace game
