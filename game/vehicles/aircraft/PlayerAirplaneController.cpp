/*
 * Reads the input and passes it to AirplaneController: steering in each physics step while the
 * manager reports the plane active, the reset button in Update.
 */
#include "game/vehicles/aircraft/PlayerAirplaneController.h"

#include "game/core/input/InputUtils.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/aircraft/AirplaneManager.h"

namespace game {

void PlayerAirplaneController::Awake() {
    controller = CustomUnityExtensions::GetComponentSafe<AirplaneController>(gameObject());
    manager = CustomUnityExtensions::GetComponentSafe<AirplaneManager>(gameObject());
}

void PlayerAirplaneController::FixedUpdate() {
    if (!controller || !manager || !manager->IsActive())
        return;
    // One stick axis serves both throttle and brakes: -0.9 passes the -0.8 limit and sets the last
    // argument, -0.5 does not.
    const float throttle = InputUtils::GetVerticalJoystick();
    controller->Move(InputUtils::GetHorizontalLookAxis(), InputUtils::GetVerticalLookAxis(),
                     InputUtils::GetHorizontalJoystick(), throttle, throttle < -0.8f);
}

void PlayerAirplaneController::Update() {
    if (controller && InputUtils::AirplaneReset.IsDown())
        controller->Respawn(false);
}

}  // namespace game
