#include "game/vehicles/aircraft/AccelerationJoystick.h"

#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "game/core/input/InputUtils.h"

namespace game {

void AccelerationJoystick::Describe(engine::TypeBuilder<AccelerationJoystick>& t) {
    engine::Field(t, "maxVerticalDeviceAngle", &AccelerationJoystick::maxVerticalDeviceAngle);
    engine::Field(t, "verticalAxis", &AccelerationJoystick::verticalAxis);
}

void AccelerationJoystick::FixedUpdate() {
    verticalAxis = engine::Mathf::Clamp(
        verticalAxis - InputUtils::GetVerticalLookAxis() / maxVerticalDeviceAngle, -1.0f, 1.0f);
}

}  // namespace game
