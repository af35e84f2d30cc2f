// ScriptedInput: plays an input script through the engine's input as the keys (and mouse motion) that
// hold its logical buttons and axes in the game's control mode: in keyboard mode the buttons and axes of
// the input settings, in the touch modes the key bindings of the on-screen controls (the buttons that have
// none, such as Map, Pause and SwitchWeapon, play their keyboard key, which the HUD's buttons for them
// answer to). A click presses the left mouse button over the middle of a UI element found by its path,
// and lets go in the next frame.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "apps/city/InputScript.h"
#include "engine/input/InputSettings.h"
#include "engine/input/KeyCode.h"
#include "engine/touch/TouchKeyBindings.h"
#include "game/core/input/ControlMode.h"

namespace engine {
class InputSystem;
}

namespace city {

// "keyboard", "touch" or "simple", as messages name the control modes.
const char* ControlModeName(game::ControlMode mode);

class ScriptedInput {
public:
    struct AxisKeys {
        engine::KeyCode negative = engine::KeyCode::None;
        engine::KeyCode positive = engine::KeyCode::None;
        // Played as mouse motion instead (keyboard mode's look axes): the axis and its sensitivity.
        bool mouse = false;
        int mouseAxis = 0;
        float sensitivity = 1.0f;
    };

    ScriptedInput(game::ControlMode mode, engine::InputSettings settings, engine::TouchKeyBindings bindings);

    game::ControlMode mode() const { return mode_; }
    // The key holding a logical button; None when nothing holds it in this mode.
    engine::KeyCode ButtonKey(const std::string& name) const;
    AxisKeys Axis(const std::string& name) const;

    // Takes the script; false, with `error` naming the step, when a name it uses has no key in this mode.
    bool Load(InputScript script, const std::string& source, std::string& error);
    // Queues the events of the frame that starts `time` seconds after the script's start.
    void Feed(double time, engine::InputSystem& input);

private:
    engine::KeyCode KeyboardKey(const std::string& inputName) const;
    void Click(const std::string& path, int step, engine::InputSystem& input);
    void SetKey(engine::KeyCode key, bool down, engine::InputSystem& input);
    void SetAxis(const std::string& name, float value, engine::InputSystem& input);

    game::ControlMode mode_;
    engine::InputSettings settings_;
    engine::TouchKeyBindings bindings_;
    InputScript script_;
    size_t next_ = 0;
    std::set<engine::KeyCode> held_;
    std::vector<engine::KeyCode> releaseNextFrame_;
    bool releaseMouse_ = false;
    std::map<std::string, float> mouseAxes_;  // look axes played as motion, while not 0
};

}  // namespace city
