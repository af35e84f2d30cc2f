/*
 * Passes the player's input to TankController::Move once per physics step, but only while
 * TankManager is active.
 */
#include "game/vehicles/tank/PlayerTankController.h"

#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/hub/VehicleInputsHelper.h"
#include "game/vehicles/tank/TankController.h"
#include "game/vehicles/tank/TankManager.h"

namespace game {

void PlayerTankController::Awake() {
    tankController = CustomUnityExtensions::GetComponentSafe<TankController>(gameObject());
    tankManager = CustomUnityExtensions::GetComponentSafe<TankManager>(gameObject());
}

void PlayerTankController::OnEnable() {
    horizontalInput = 0.0f;
}

void PlayerTankController::FixedUpdate() {
    if (!tankController || !tankManager || !tankManager->Active)
        return;
    // The last steering value goes in and the new one is stored, so the easing continues from step
    // to step; OnEnable restarts it from zero.
    horizontalInput = VehicleInputsHelper::GetHorizonatalInput(horizontalInput);
    tankController->Move(VehicleInputsHelper::GetVerticalInput(), horizontalInput);
}

}  // namespace game
