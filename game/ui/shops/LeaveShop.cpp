/*
 * Switches the camera before the panel; either manager may be null, which skips only its half, so
 * callers need not test them.
 */
#include "game/ui/shops/LeaveShop.h"

#include "game/core/panels/PanelsManager.h"
#include "game/player/cameras/CameraManager.h"

namespace game {

void LeaveShopFor(PanelType exitPanel, CameraManager* cameraManager, PanelsManager* panelsManager) {
    if (cameraManager) {
        if (exitPanel == PanelType::MainMenu)
            cameraManager->SetMenuCamera();
        else
            cameraManager->SetPlayerCamera();
    }
    if (panelsManager)
        panelsManager->ShowPanel(exitPanel);
}

}  // namespace game
