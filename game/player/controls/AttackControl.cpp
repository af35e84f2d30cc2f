/*
 * Answers whether a bound action is pressed by asking the keyboard or the mouse, as controlType
 * says; the field of the other device is ignored.
 */
#include "game/player/controls/AttackControl.h"

#include "engine/data/Field.h"
#include "engine/input/Input.h"

namespace game {

bool AttackControl::Down() const {
    switch (controlType) {
        case ControlType::Keys:
            return engine::Input::GetKeyDown(keyCode);
        case ControlType::Mouse:
            // The enum values double as the engine's button numbers, so Left, Right and Middle
            // must stay 0, 1 and 2.
            return engine::Input::GetMouseButtonDown(static_cast<int>(mouseButtonType));
    }
    return false;
}

bool AttackControl::Held() const {
    switch (controlType) {
        case ControlType::Keys:
            return engine::Input::GetKey(keyCode);
        case ControlType::Mouse:
            return engine::Input::GetMouseButton(static_cast<int>(mouseButtonType));
    }
    return false;
}

void AttackControl::Describe(engine::TypeBuilder<AttackControl>& t) {
    engine::Field(t, "controlType", &AttackControl::controlType);
    engine::Field(t, "keyCode", &AttackControl::keyCode);
    engine::Field(t, "mouseButtonType", &AttackControl::mouseButtonType);
    engine::Field(t, "alternativeButtonName", &AttackControl::alternativeButtonName);
}

}  // namespace game
