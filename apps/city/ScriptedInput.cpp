#include "apps/city/ScriptedInput.h"

#include "apps/city/LogicalButtons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/input/InputButton.h"

namespace city {
namespace {

using engine::KeyCode;

bool Keyboard(game::ControlMode mode) {
    return mode == game::ControlMode::Keyboard;
}

}  // namespace

const char* ControlModeName(game::ControlMode mode) {
    switch (mode) {
        case game::ControlMode::Keyboard:
            return "keyboard";
        case game::ControlMode::Touch:
            return "touch";
        case game::ControlMode::Simple:
            return "simple";
    }
    return "touch";
}

ScriptedInput::ScriptedInput(game::ControlMode mode, engine::InputSettings settings,
                             engine::TouchKeyBindings bindings)
    : mode_(mode), settings_(std::move(settings)), bindings_(std::move(bindings)) {}

KeyCode ScriptedInput::KeyboardKey(const std::string& inputName) const {
    for (const auto& axis : settings_.axes) {
        if (inputName.empty() || axis.name != inputName || axis.type != engine::AxisType::KeyOrMouseButton)
            continue;
        if (axis.positiveButton != KeyCode::None)
            return axis.positiveButton;
        if (axis.altPositiveButton != KeyCode::None)
            return axis.altPositiveButton;
    }
    return KeyCode::None;
}

KeyCode ScriptedInput::ButtonKey(const std::string& name) const {
    const game::InputButton* button = FindLogicalButton(name);
    if (!button)
        return KeyCode::None;
    if (Keyboard(mode_) || button->ButtonName().empty())
        return KeyboardKey(button->InputName());
    auto it = bindings_.buttons.find(button->ButtonName());
    return it != bindings_.buttons.end() && !it->second.empty() ? it->second.front() : KeyCode::None;
}

ScriptedInput::AxisKeys ScriptedInput::Axis(const std::string& name) const {
    AxisKeys keys;
    const bool horizontal = name.rfind("Horizontal", 0) == 0;
    const bool look = name.find("Look") != std::string::npos;
    if (Keyboard(mode_)) {
        const std::string input =
            look ? (horizontal ? "Mouse X" : "Mouse Y") : (horizontal ? "Horizontal" : "Vertical");
        for (const auto& axis : settings_.axes) {
            if (axis.name != input)
                continue;
            if (axis.type == engine::AxisType::MouseMovement) {
                keys.mouse = true;
                keys.mouseAxis = axis.axis;
                keys.sensitivity = axis.sensitivity != 0.0f ? axis.sensitivity : 1.0f;
            } else {
                keys.negative = axis.negativeButton;
                keys.positive = axis.positiveButton;
            }
            return keys;
        }
        return keys;
    }
    // The touch modes: the joystick's axes, and the camera pad's for looking.
    const std::string control = look ? (horizontal ? "Horizontal" : "Vertical")
                                     : (horizontal ? "HorizontalJoystick" : "VerticalJoystick");
    if (auto it = bindings_.axes.find(control); it != bindings_.axes.end()) {
        if (!it->second.negative.empty())
            keys.negative = it->second.negative.front();
        if (!it->second.positive.empty())
            keys.positive = it->second.positive.front();
    }
    return keys;
}

bool ScriptedInput::Load(InputScript script, const std::string& source, std::string& error) {
    for (const auto& step : script.steps) {
        const std::string where = source + ": step " + std::to_string(step.index);
        for (const auto* list : {&step.press, &step.hold, &step.release}) {
            for (const auto& name : *list) {
                if (ButtonKey(name) == KeyCode::None) {
                    error = where + ": the logical button '" + name + "' has no key in the " +
                            ControlModeName(mode_) + " control mode";
                    return false;
                }
            }
        }
        for (const auto& [name, value] : step.axes) {
            const AxisKeys keys = Axis(name);
            if (!keys.mouse && (keys.negative == KeyCode::None || keys.positive == KeyCode::None)) {
                error = where + ": the logical axis '" + name + "' has no keys in the " +
                        ControlModeName(mode_) + " control mode";
                return false;
            }
        }
    }
    script_ = std::move(script);
    next_ = 0;
    return true;
}

void ScriptedInput::SetKey(KeyCode key, bool down, engine::InputSystem& input) {
    if (down == (held_.count(key) > 0))
        return;
    if (down) {
        held_.insert(key);
        input.Queue(engine::InputEvent::KeyDown(key));
    } else {
        held_.erase(key);
        input.Queue(engine::InputEvent::KeyUp(key));
    }
}

void ScriptedInput::SetAxis(const std::string& name, float value, engine::InputSystem& input) {
    const AxisKeys keys = Axis(name);
    if (keys.mouse) {
        if (value == 0.0f) {
            mouseAxes_.erase(name);
        } else {
            mouseAxes_[name] = value;
        }
        return;
    }
    SetKey(keys.negative, value < 0.0f, input);
    SetKey(keys.positive, value > 0.0f, input);
}

void ScriptedInput::Click(const std::string& path, int step, engine::InputSystem& input) {
    engine::GameObject* o = engine::GameObject::Find(path);
    auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !o->activeInHierarchy()) {
        engine::Debug::LogErrorFormat("Input script step {0}: no UI element is shown at '{1}' to click.",
                                      step, path);
        return;
    }
    input.Queue(engine::InputEvent::MouseMove(rect->worldRect().center()));
    input.Queue(engine::InputEvent::KeyDown(KeyCode::Mouse0));
    releaseMouse_ = true;
}

void ScriptedInput::Feed(double time, engine::InputSystem& input) {
    for (KeyCode key : releaseNextFrame_)
        SetKey(key, false, input);
    releaseNextFrame_.clear();
    if (releaseMouse_) {
        input.Queue(engine::InputEvent::KeyUp(KeyCode::Mouse0));
        releaseMouse_ = false;
    }
    for (; next_ < script_.steps.size() && script_.steps[next_].at <= time + 1e-6; ++next_) {
        const InputScript::Step& step = script_.steps[next_];
        for (const auto& name : step.release)
            SetKey(ButtonKey(name), false, input);
        for (const auto& name : step.hold)
            SetKey(ButtonKey(name), true, input);
        for (const auto& name : step.press) {
            const KeyCode key = ButtonKey(name);
            SetKey(key, true, input);
            releaseNextFrame_.push_back(key);
        }
        for (const auto& [name, value] : step.axes)
            SetAxis(name, value, input);
        for (const auto& path : step.click)
            Click(path, step.index, input);
    }
    for (const auto& [name, value] : mouseAxes_) {
        const AxisKeys keys = Axis(name);
        const float amount = value / keys.sensitivity;
        input.Queue(engine::InputEvent::MouseDelta(keys.mouseAxis == 0 ? engine::Vector2(amount, 0)
                                                                       : engine::Vector2(0, amount)));
    }
}

}  // namespace city
