/*
 * Passes the player's input to the mech once a frame, and does nothing unless both components
 * exist and the manager is active.
 */
#include "game/vehicles/mech/PlayerMechController.h"

#include "engine/touch/TouchInput.h"
#include "game/core/input/InputUtils.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechManager.h"

namespace game {

void PlayerMechController::Awake() {
    controller = CustomUnityExtensions::GetComponentSafe<MechController>(gameObject());
    manager = CustomUnityExtensions::GetComponentSafe<MechManager>(gameObject());
}

void PlayerMechController::Update() {
    if (!controller || !manager || !manager->IsActive())
        return;
    // Sent with the stick centred too: a roller needs the call with no movement to stop its
    // rolling sound.
    controller->Move(
        {engine::TouchInput::GetAxis("HorizontalJoystick"), engine::TouchInput::GetAxis("VerticalJoystick")});
    // Tested separately from the climb and descend buttons, so one frame can do all three.
    if (InputUtils::MechFly.IsDown())
        controller->ToggleTechnology();
    if (InputUtils::MechFlyUp.IsPressed())
        controller->MoveUp();
    if (InputUtils::MechFlyDown.IsPressed())
        controller->MoveDown();
}

}  // namespace game
