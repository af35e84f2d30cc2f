/*
 * Confirms the selector's choice on a click: Awake gathers the three services, then OnClick saves
 * and leaves the selector.
 */
#include "game/player/character/SelectCharacterButton.h"

#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/character/PlayerSwitch.h"

namespace game {

void SelectCharacterButton::Describe(engine::TypeBuilder<SelectCharacterButton>& t) {
    t.Method("OnClick", &SelectCharacterButton::OnClick);
}

void SelectCharacterButton::Awake() {
    playerSwitch = ServiceLocator::Get<PlayerSwitch>();
    panelsManager = ServiceLocator::Get<PanelsManager>();
    cameraManager = ServiceLocator::Get<CameraManager>();
}

void SelectCharacterButton::OnClick() {
    // Each service is checked on its own, so a missing one skips its own step and the others still
    // run.
    if (playerSwitch)
        playerSwitch->SaveCurrent();
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::MainMenu);
    if (cameraManager)
        cameraManager->SetMenuCamera();
}

}  // namespace game
