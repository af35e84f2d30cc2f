// InputButton: a logical button, bound to a button of the engine's input settings (keyboard and mouse),
// to a named on-screen control, or to both. Keyboard mode reads the input settings and reads nothing
// while the game is paused; the other modes read the on-screen control, also while paused.
#pragma once

#include <string>

namespace game {

class InputButton {
public:
    InputButton(std::string buttonName, std::string inputName)
        : buttonName(std::move(buttonName)), inputName(std::move(inputName)) {}

    const std::string& ButtonName() const { return buttonName; }
    void SetButtonName(std::string name) { buttonName = std::move(name); }
    const std::string& InputName() const { return inputName; }
    void SetInputName(std::string name) { inputName = std::move(name); }

    // Went down in this frame.
    bool IsDown() const { return GetButtonState(false); }
    // Is held.
    bool IsPressed() const { return GetButtonState(true); }
    // Held when isPress, else went down in this frame.
    bool GetButtonState(bool isPress) const;

private:
    std::string buttonName;
    std::string inputName;
};

}  // namespace game
