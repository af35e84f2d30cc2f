/*
 * Turns buttons and axes into a gradual steering value and an immediate pedal value. The steering
 * state belongs to the caller, who passes the last result back in.
 */
#include "game/vehicles/hub/VehicleInputsHelper.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/touch/TouchInput.h"
#include "game/core/input/InputUtils.h"

namespace game {

namespace {
constexpr float kSteerSpeed = 5.0f;
}

float VehicleInputsHelper::GetHorizonatalInput(float current) {
    float axis = InputUtils::GetAxis("Horizontal");
    float target = 0.0f;
    if (engine::TouchInput::GetButton("SteerLeftButton") || axis < 0.0f)
        target = -1.0f;
    else if (engine::TouchInput::GetButton("SteerRightButton") || axis > 0.0f)
        target = 1.0f;
    // With a physics step of 0.02 s a call moves at most 0.1, so centre to full lock takes 10
    // calls.
    return engine::Mathf::MoveTowards(current, target, kSteerSpeed * engine::Time::fixedDeltaTime());
}

float VehicleInputsHelper::GetVerticalInput() {
    float axis = InputUtils::GetAxis("Vertical");
    if (engine::TouchInput::GetButton("VehicleForwardButton") || axis > 0.0f)
        return 1.0f;
    if (engine::TouchInput::GetButton("VehicleBackButton") || axis < 0.0f)
        return -1.0f;
    return 0.0f;
}

}  // namespace game
