/*
 * Opens the gun shop from the menu. Awake caches the services, and OnClick goes through carousel,
 * camera, panel, buttons, popup and ads in turn, each step guarded on its own so that an absent
 * object does not stop the rest.
 */
#include "game/ui/shops/GunShopButton.h"

#include "engine/data/Field.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/startup/AdsManager.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/cameras/GunShopCamera.h"
#include "game/ui/shops/GunSliderControl.h"

namespace game {

void GunShopButton::Describe(engine::TypeBuilder<GunShopButton>& t) {
    engine::Field(t, "_buttonmain", &GunShopButton::_buttonmain);
    engine::Field(t, "_popupWeapon", &GunShopButton::_popupWeapon);
    t.Method("OnClick", &GunShopButton::OnClick);
}

void GunShopButton::Awake() {
    sliderControl = ServiceLocator::Get<GunSliderControl>();
    cameraManager = ServiceLocator::Get<CameraManager>();
    panelsManager = ServiceLocator::Get<PanelsManager>();
}

void GunShopButton::OnClick() {
    // Run comes first, so a row with articles already has a focused one when the camera and panel
    // come on.
    if (sliderControl)
        sliderControl->Run();
    if (cameraManager)
        cameraManager->EnableCamera(cameraManager->gunShopCamera.get());
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::GunShop);
    // ExitShoppingButton can make the opposite swap through its _popupUI and _listObj.
    if (_buttonmain)
        _buttonmain->SetActive(false);
    if (_popupWeapon)
        _popupWeapon->SetActive(true);
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowAds(false);
}

}  // namespace game
