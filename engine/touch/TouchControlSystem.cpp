#include "engine/touch/TouchControlSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/touch/TouchButton.h"
#include "engine/touch/TouchControl.h"
#include "engine/touch/TouchPad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

void Collect(const Transform* t, const std::unordered_set<const TouchControl*>& known,
             std::vector<TouchControl*>& out) {
    for (const auto& c : t->gameObject()->components())
        if (auto* control = dynamic_cast<TouchControl*>(c.get()); control && known.count(control))
            out.push_back(control);
    for (Transform* child : t->children())
        Collect(child, known, out);
}

}  // namespace

TouchControlSystem& TouchControlSystem::Of(Runtime& runtime) {
    return runtime.persistentScene().System<TouchControlSystem>();
}

TouchControlSystem& TouchControlSystem::Of(const Component& component) {
    return Of(component.gameObject()->scene()->runtime());
}

TouchControlSystem* TouchControlSystem::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &Of(*runtime) : nullptr;
}

const InputSystem& TouchControlSystem::input() const {
    return InputSystem::Of(scene()->runtime());
}

void TouchControlSystem::Add(TouchControl* control) {
    std::erase_if(controls_, [control](const Ref<TouchControl>& c) { return !c || c.get() == control; });
    controls_.emplace_back(control);
}

void TouchControlSystem::Remove(TouchControl* control) {
    std::erase_if(controls_, [control](const Ref<TouchControl>& c) { return !c || c.get() == control; });
}

std::vector<TouchControl*> TouchControlSystem::Find(const std::string& name) const {
    std::vector<TouchControl*> out;
    for (const auto& c : controls_)
        if (c && c->gameObject()->name() == name)
            out.push_back(c.get());
    return out;
}

std::vector<TouchControl*> TouchControlSystem::InDrawOrder() const {
    std::unordered_set<const TouchControl*> known;
    for (const auto& c : controls_)
        if (c)
            known.insert(c.get());
    std::vector<TouchControl*> onCanvases;
    for (Canvas* canvas : UISystem::Of(scene()->runtime()).canvases())
        Collect(canvas->transform(), known, onCanvases);
    // Controls outside any canvas lie below the canvases.
    std::vector<TouchControl*> out;
    for (const auto& c : controls_)
        if (c && std::find(onCanvases.begin(), onCanvases.end(), c.get()) == onCanvases.end())
            out.push_back(c.get());
    out.insert(out.end(), onCanvases.begin(), onCanvases.end());
    return out;
}

std::vector<Touch> TouchControlSystem::FrameTouches() const {
    const InputSystem& in = input();
    if (!mouseAsFinger || !in.touches().empty())
        return in.touches();
    std::vector<Touch> touches;
    Touch mouse;
    mouse.fingerId = MouseFinger;
    mouse.position = in.mousePosition();
    mouse.deltaPosition = in.mouseDelta();
    if (in.GetKeyDown(KeyCode::Mouse0)) {
        mouse.phase = TouchPhase::Began;
    } else if (in.GetKeyUp(KeyCode::Mouse0)) {
        mouse.phase = TouchPhase::Ended;
    } else if (in.GetKey(KeyCode::Mouse0)) {
        mouse.phase = mouse.deltaPosition == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
    } else {
        return touches;
    }
    touches.push_back(mouse);
    return touches;
}

void TouchControlSystem::TrackUiMouseButtons() {
    const InputSystem& in = input();
    // A button stays the UI's through the frame it is let go in; a new press is tested anew.
    std::erase_if(uiMouseButtons_,
                  [&in](KeyCode k) { return in.GetKeyDown(k) || (!in.GetKey(k) && !in.GetKeyUp(k)); });
    bool tested = false;
    bool overUi = false;
    for (int button = 0; button <= 6; ++button) {
        const KeyCode k = MouseButtonKey(button);
        if (!in.GetKeyDown(k))
            continue;
        if (!tested) {
            overUi = !UISystem::Of(scene()->runtime()).Raycast(in.mousePosition()).empty();
            tested = true;
        }
        if (overUi && std::find(uiMouseButtons_.begin(), uiMouseButtons_.end(), k) == uiMouseButtons_.end())
            uiMouseButtons_.push_back(k);
    }
}

void TouchControlSystem::FrameStart() {
    TrackUiMouseButtons();
    const std::vector<Touch> touches = FrameTouches();
    std::vector<Ref<TouchControl>> controls = controls_;
    for (const auto& c : controls)
        if (c)
            c->BeginFrame();
    // A finger that is gone (the touches were reset) lets its control go.
    for (const auto& c : controls) {
        if (!c || !c->held())
            continue;
        const int finger = c->finger();
        if (std::none_of(touches.begin(), touches.end(),
                         [finger](const Touch& t) { return t.fingerId == finger; }))
            c->Release();
    }
    std::vector<TouchControl*> order;
    bool ordered = false;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            if (!ordered) {
                order = InDrawOrder();
                ordered = true;
            }
            // The topmost control under the finger takes it, unless another finger holds it already.
            for (auto it = order.rbegin(); it != order.rend(); ++it) {
                TouchControl* control = *it;
                if (!IsAlive(control) || !control->isActiveAndEnabled() || !control->Contains(touch.position))
                    continue;
                if (!control->held())
                    control->Take(touch);
                break;
            }
            continue;
        }
        const bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        for (const auto& c : controls) {
            if (!c || !c->held() || c->finger() != touch.fingerId)
                continue;
            c->Follow(touch);
            if (ending)
                c->Release();
        }
        if (touch.phase != TouchPhase::Moved)
            continue;
        for (const auto& c : controls) {
            auto* pad = dynamic_cast<TouchPad*>(c.get());
            if (!pad || !pad->swipeIn() || pad->held() || !pad->isActiveAndEnabled() ||
                !pad->Contains(touch.position))
                continue;
            pad->Take(touch);
            pad->Follow(touch);
        }
    }
    // The buttons that went down, by a finger or a key, call their listeners once the states are fixed.
    const InputSystem& in = input();
    for (const auto& c : controls) {
        auto* button = dynamic_cast<TouchButton*>(c.get());
        if (!button || !button->isActiveAndEnabled())
            continue;
        if (button->down() ||
            AnyKey(button->gameObject()->name(), [&in](KeyCode k) { return in.GetKeyDown(k); }))
            button->onPressed.Invoke();
    }
}

float TouchControlSystem::GetAxis(const std::string& axisName) const {
    float best = 0.0f;
    for (const auto& c : controls_) {
        float v = 0.0f;
        if (c && c->ReadAxis(axisName, v) && std::fabs(v) > std::fabs(best))
            best = v;
    }
    if (best != 0.0f)
        return best;
    auto it = keyBindings.axes.find(axisName);
    if (it == keyBindings.axes.end())
        return 0.0f;
    const InputSystem& in = input();
    const auto any = [&in](const std::vector<KeyCode>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&in](KeyCode k) { return in.GetKey(k); });
    };
    return (any(it->second.positive) ? 1.0f : 0.0f) - (any(it->second.negative) ? 1.0f : 0.0f);
}

template <typename F>
bool TouchControlSystem::AnyKey(const std::string& name, F&& test) const {
    auto it = keyBindings.buttons.find(name);
    if (it == keyBindings.buttons.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(), [this, &test](KeyCode k) {
        return std::find(uiMouseButtons_.begin(), uiMouseButtons_.end(), k) == uiMouseButtons_.end() &&
               test(k);
    });
}

bool TouchControlSystem::GetButton(const std::string& name) const {
    for (TouchControl* c : Find(name))
        if (c->held())
            return true;
    const InputSystem& in = input();
    return AnyKey(name, [&in](KeyCode k) { return in.GetKey(k); });
}

bool TouchControlSystem::GetButtonDown(const std::string& name) const {
    for (TouchControl* c : Find(name))
        if (c->down())
            return true;
    const InputSystem& in = input();
    return AnyKey(name, [&in](KeyCode k) { return in.GetKeyDown(k); });
}

bool TouchControlSystem::GetButtonUp(const std::string& name) const {
    for (TouchControl* c : Find(name))
        if (c->up())
            return true;
    const InputSystem& in = input();
    return AnyKey(name, [&in](KeyCode k) { return in.GetKeyUp(k); });
}

}  // namespace engine
