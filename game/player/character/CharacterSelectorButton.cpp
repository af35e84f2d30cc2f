/*
 * Fetches both services once in Awake and uses them on each click. OnClick tests them separately,
 * so if one is absent the other's step still runs. Describe exposes OnClick by name, so renaming
 * that string breaks data bound to it.
 */
#include "game/player/character/CharacterSelectorButton.h"

#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/cameras/CameraManager.h"

namespace game {

void CharacterSelectorButton::Describe(engine::TypeBuilder<CharacterSelectorButton>& t) {
    t.Method("OnClick", &CharacterSelectorButton::OnClick);
}

void CharacterSelectorButton::Awake() {
    panelsManager = ServiceLocator::Get<PanelsManager>();
    cameraManager = ServiceLocator::Get<CameraManager>();
}

void CharacterSelectorButton::OnClick() {
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::CharacterSelector);
    if (cameraManager)
        cameraManager->SetClothesShopCamera();
}

}  // namespace game
