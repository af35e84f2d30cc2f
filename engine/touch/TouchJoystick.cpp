#include "engine/touch/TouchJoystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void TouchJoystick::Describe(TypeBuilder<TouchJoystick>& t) {
    t.Base<TouchControl>();
    Field(t, "horizontalAxisName", &TouchJoystick::horizontalAxisName);
    Field(t, "verticalAxisName", &TouchJoystick::verticalAxisName);
    Field(t, "deadZone", &TouchJoystick::deadZone);
}

bool TouchJoystick::ReadAxis(const std::string& axisName, float& value) const {
    return ReadAxisPair(axisName, horizontalAxisName, verticalAxisName, axes_, value);
}

void TouchJoystick::Track(const Vector2& position) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        return;
    const Rect area = rect->worldRect();
    const float radius = std::min(area.width, area.height) * 0.5f;
    if (radius <= 0.0f)
        return;
    Vector2 offset = Vector2::ClampMagnitude((position - area.center()) / radius, 1.0f);
    if (offset.magnitude() < deadZone)
        offset = Vector2::zero;
    axes_ = offset;
}

}  // namespace engine
