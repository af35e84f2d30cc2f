/*
 * Gathers the player's flight input once per physics step and hands it to HelicopterControls::Move
 * as a direction and a turn. Enabling or disabling the component also switches the guns below it,
 * so whoever toggles the controller toggles the weapons too.
 */
#include "game/vehicles/aircraft/HelicopterController.h"

#include "engine/touch/TouchInput.h"
#include "game/core/input/InputUtils.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Vector3Extensions.h"
#include "game/player/weapons/PlayerGunHandle.h"
#include "game/vehicles/aircraft/AccelerationJoystick.h"
#include "game/vehicles/aircraft/HelicopterControls.h"

namespace game {

void HelicopterController::Awake() {
    controls = CustomUnityExtensions::GetComponentSafe<HelicopterControls>(gameObject());
}

void HelicopterController::OnEnable() {
    SetGunsEnabled(true);
}

void HelicopterController::OnDisable() {
    SetGunsEnabled(false);
}

void HelicopterController::SetGunsEnabled(bool enabled) {
    // The true argument includes inactive children, so a gun on a hidden object gets the state as
    // well.
    for (PlayerGunHandle* gun : GetComponentsInChildren<PlayerGunHandle>(true))
        gun->SetEnabled(enabled);
}

void HelicopterController::FixedUpdate() {
    if (!controls)
        return;
    // Looked up at first use: the lever may be made after the helicopter.
    if (!accelerationJoystick)
        accelerationJoystick = ServiceLocator::Get<AccelerationJoystick>(false);
    const float x = engine::TouchInput::GetAxis("HorizontalJoystick");
    const float z = engine::TouchInput::GetAxis("VerticalJoystick");
    const float turn = InputUtils::GetHorizontalLookAxis();
    // Half lever (0.5) with the stick forward gives 0.5 * 25 = 12.5 degrees; a stick pulled back
    // or a missing lever leaves the thrust level.
    const float pitch =
        z > 0.0f && accelerationJoystick ? accelerationJoystick->GetVerticalAxis() * MaxVerticalAngle : 0.0f;
    controls->Move(Vector3Extensions::RotateX(engine::Vector3(x, 0.0f, z), pitch), turn);
}

}  // namespace game
