#include "engine/touch/TouchPad.h"

#include "engine/data/Field.h"

namespace engine {

void TouchPad::Describe(TypeBuilder<TouchPad>& t) {
    t.Base<TouchControl>();
    Field(t, "horizontalAxisName", &TouchPad::horizontalAxisName);
    Field(t, "verticalAxisName", &TouchPad::verticalAxisName);
    Field(t, "sensitivity", &TouchPad::sensitivity);
    Field(t, "swipeIn", &TouchPad::swipeIn_);
}

bool TouchPad::ReadAxis(const std::string& axisName, float& value) const {
    return ReadAxisPair(axisName, horizontalAxisName, verticalAxisName, axes_, value);
}

}  // namespace engine
