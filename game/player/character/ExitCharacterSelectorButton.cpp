/*
 * Leaves the character selector on a click: the services are fetched once in Awake, and OnClick
 * drops the unsaved choice before bringing back the main menu and its camera.
 */
#include "game/player/character/ExitCharacterSelectorButton.h"

#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/character/PlayerSwitch.h"

namespace game {

void ExitCharacterSelectorButton::Describe(engine::TypeBuilder<ExitCharacterSelectorButton>& t) {
    t.Method("OnClick", &ExitCharacterSelectorButton::OnClick);
}

void ExitCharacterSelectorButton::Awake() {
    playerSwitch = ServiceLocator::Get<PlayerSwitch>();
    panelsManager = ServiceLocator::Get<PanelsManager>();
    cameraManager = ServiceLocator::Get<CameraManager>();
}

void ExitCharacterSelectorButton::OnClick() {
    // Each service is tested on its own, so a missing one skips its step and the others still run.
    if (playerSwitch)
        playerSwitch->Revert();
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::MainMenu);
    if (cameraManager)
        cameraManager->SetMenuCamera();
}

}  // namespace game
