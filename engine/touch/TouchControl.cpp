#include "engine/touch/TouchControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Field.h"
#include "engine/input/InputSystem.h"
#include "engine/touch/TouchControlSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TouchControl::Describe(TypeBuilder<TouchControl>& t) {
    Field(t, "visible", &TouchControl::visible_);
}

long long TouchControl::InputFrame() const {
    return InputSystem::Of(gameObject()->scene()->runtime()).frame();
}

bool TouchControl::down() const {
    return downFrame_ >= 0 && downFrame_ == InputFrame();
}

bool TouchControl::up() const {
    return upFrame_ >= 0 && upFrame_ == InputFrame();
}

bool TouchControl::ReadAxis(const std::string&, float&) const {
    return false;
}

bool TouchControl::Contains(const Vector2& screenPoint) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

void TouchControl::Take(const Touch& touch) {
    if (held())
        return;
    finger_ = touch.fingerId;
    downFrame_ = InputFrame();
    OnFingerDown(touch);
    onTouchStarted.Invoke();
}

void TouchControl::Follow(const Touch& touch) {
    if (touch.fingerId == finger_)
        OnFingerMove(touch);
}

void TouchControl::Release() {
    if (!held())
        return;
    finger_ = -1;
    upFrame_ = InputFrame();
    OnFingerUp();
    onTouchEnded.Invoke();
}

void TouchControl::Awake() {
    RequireRectTransform(*this);
}

void TouchControl::OnEnable() {
    TouchControlSystem::Of(*this).Add(this);
}

void TouchControl::OnDisable() {
    Release();
    TouchControlSystem::Of(*this).Remove(this);
}

bool TouchControl::ReadAxisPair(const std::string& axisName, const std::string& horizontalName,
                                const std::string& verticalName, const Vector2& axes, float& value) {
    if (axisName == horizontalName) {
        value = axes.x;
        return true;
    }
    if (axisName == verticalName) {
        value = axes.y;
        return true;
    }
    return false;
}

}  // namespace engine
