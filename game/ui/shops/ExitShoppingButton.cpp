/*
 * Ends a shop visit on a click: the carousel stops first, then the camera and panel change, and
 * last the popup is swapped for the objects in _listObj. An absent reference skips only its own
 * step.
 */
#include "game/ui/shops/ExitShoppingButton.h"

#include "engine/data/Field.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/startup/AdsManager.h"
#include "game/player/cameras/CameraManager.h"
#include "game/ui/shops/AbstractShopItem.h"
#include "game/ui/shops/GunSliderControl.h"
#include "game/ui/shops/LeaveShop.h"

namespace game {

void ExitShoppingButton::Describe(engine::TypeBuilder<ExitShoppingButton>& t) {
    engine::Field(t, "exitPanel", &ExitShoppingButton::exitPanel);
    engine::Field(t, "_popupUI", &ExitShoppingButton::_popupUI);
    engine::Field(t, "_listObj", &ExitShoppingButton::_listObj);
    t.Method("OnClick", &ExitShoppingButton::OnClick);
}

void ExitShoppingButton::Awake() {
    // A carousel assigned before Awake is kept; the lookup only fills an empty reference.
    if (!sliderControl)
        sliderControl = ServiceLocator::Get<GunSliderControl>();
    cameraManager = ServiceLocator::Get<CameraManager>();
    panelsManager = ServiceLocator::Get<PanelsManager>();
}

void ExitShoppingButton::OnClick() {
    if (sliderControl)
        sliderControl->Stop();
    // Both managers can be passed untested because LeaveShopFor checks them for null.
    LeaveShopFor(exitPanel, cameraManager, panelsManager);
    if (_popupUI)
        _popupUI->SetActive(false);
    for (const auto& o : _listObj)
        if (o)
            o->SetActive(true);
    if (AdsManager* ads = AdsManager::Instance())
        ads->LoadFullAds();
}

}  // namespace game
