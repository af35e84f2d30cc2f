/*
 * Turns a click into a camera switch followed by opening the dog shop panel. The two services are
 * looked up once in Awake, and a missing one skips only its own step.
 */
#include "game/ui/dogs/DogShopButton.h"

#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/cameras/DogShopCamera.h"
#include "game/ui/dogs/DogShopPanel.h"

namespace game {

void DogShopButton::Describe(engine::TypeBuilder<DogShopButton>& t) {
    t.Method("OnClick", &DogShopButton::OnClick);
}

void DogShopButton::Awake() {
    cameraManager = ServiceLocator::Get<CameraManager>();
    panels = ServiceLocator::Get<PanelsManager>();
}

void DogShopButton::OnClick() {
    if (cameraManager)
        cameraManager->EnableCamera(cameraManager->dogShopCamera.get());
    if (!panels)
        return;
    // Show is what loads the dogs, so opening the panel alone isn't enough. The cast gives null
    // for another panel type, and then nothing more happens.
    if (auto* shop = dynamic_cast<DogShopPanel*>(panels->ShowPanel(PanelType::DogShop)))
        shop->Show();
}

}  // namespace game
