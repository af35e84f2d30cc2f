/*
 * Copies a tank's pose to its wreck, then hands the view back to the player after a short wait.
 * FixTankTower runs once from the explosion; Update runs until it disables the component.
 */
#include "game/vehicles/damage/WreckHelper.h"

#include "engine/data/Field.h"
#include "game/core/panels/AbstractPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/cameras/CameraManager.h"

namespace game {

void WreckHelper::Describe(engine::TypeBuilder<WreckHelper>& t) {
    engine::Field(t, "cameraTarget", &WreckHelper::cameraTarget);
    engine::Field(t, "tankTower", &WreckHelper::tankTower);
}

void WreckHelper::FixTankTower(const engine::Transform* fromCameraTarget,
                               const engine::Transform* fromTankTower) {
    if (tankTower && fromTankTower)
        tankTower->SetLocalRotation(fromTankTower->localRotation());
    // The turn is copied between the parents of the camera targets, so a target without a parent
    // is left alone.
    if (cameraTarget && fromCameraTarget && cameraTarget->parent() && fromCameraTarget->parent())
        cameraTarget->parent()->SetLocalRotation(fromCameraTarget->parent()->localRotation());
}

void WreckHelper::Update() {
    if (!cameraManager)
        cameraManager = ServiceLocator::Get<CameraManager>(false);
    // A wreck that is not being watched switches itself off here on its first update.
    if (!cameraManager || !cameraManager->RunningWreckCamera()) {
        SetEnabled(false);
        return;
    }
    // The wait counts from the first update that sees the wreck camera, not from the wreck's
    // creation.
    if (!playerCameraTimer.Running())
        playerCameraTimer.Run(PlayerCameraDelay);
    if (!playerCameraTimer.Done())
        return;
    cameraManager->SetPlayerCamera();
    if (!panelsManager)
        panelsManager = ServiceLocator::Get<PanelsManager>(false);
    // Another panel opened in the meantime is left in place.
    if (panelsManager && panelsManager->ActivePanel() &&
        panelsManager->ActivePanel()->GetPanelType() == PanelType::Tank)
        panelsManager->ShowPanel(PanelType::Game);
    SetEnabled(false);
}

}  // namespace game
