// TouchControlSystem: the touch controls of one runtime (kept by its persistent scene) and the key
// bindings. At the start of each frame, right after the input system, it hands the frame's touches to the
// controls, so the controls' states are fixed for the whole frame like the input's. A mouse button pressed
// over the UI (a button, a slider, a HUD control) is the UI's click: the names bound to that button do not
// see it until it is released.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/Touch.h"
#include "engine/touch/TouchKeyBindings.h"

namespace engine {

class Component;
class InputSystem;
class Runtime;
class TouchControl;

class TouchControlSystem : public SceneSystem {
public:
    static TouchControlSystem& Of(Runtime& runtime);
    static TouchControlSystem& Of(const Component& component);
    // The current runtime's; nothing without one.
    static TouchControlSystem* Current();

    int Order() const override { return -900; }
    void FrameStart() override;

    void Add(TouchControl* control);
    void Remove(TouchControl* control);
    // The enabled controls with this object name.
    std::vector<TouchControl*> Find(const std::string& name) const;
    const std::vector<Ref<TouchControl>>& controls() const { return controls_; }

    TouchKeyBindings keyBindings;
    // Without fingers on the screen the left mouse button plays one (MouseFinger), so the controls work
    // with a mouse in a desktop window. Off by default: the mouse buttons are keys of their own.
    bool mouseAsFinger = false;
    static constexpr int MouseFinger = 1000;

    // Named reads: the controls of that name, else the keys bound to the name.
    float GetAxis(const std::string& axisName) const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;

private:
    // The enabled controls in drawing order of their canvases (later ones on top).
    std::vector<TouchControl*> InDrawOrder() const;
    std::vector<Touch> FrameTouches() const;
    const InputSystem& input() const;
    template <typename F>
    bool AnyKey(const std::string& name, F&& test) const;
    // Marks the mouse buttons pressed over a UI raycast target this frame, forgets the released ones.
    void TrackUiMouseButtons();

    std::vector<Ref<TouchControl>> controls_;
    // Mouse buttons whose press went to the UI: their key bindings read nothing until they are let go.
    std::vector<KeyCode> uiMouseButtons_;
};

}  // namespace engine
