#include "game/ui/shops/ShoppingZone.h"

#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "game/core/input/InputUtils.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/cameras/GunShopCamera.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/shops/ExitShoppingButton.h"
#include "game/ui/shops/GunSliderControl.h"
#include "game/ui/shops/SlideGunShopButton.h"

namespace game {

void ShoppingZone::Describe(engine::TypeBuilder<ShoppingZone>& t) {
    engine::Field(t, "sliderControl", &ShoppingZone::sliderControl);
    engine::Field(t, "cam", &ShoppingZone::cam);
    engine::Field(t, "slideGunShopButtonLeft", &ShoppingZone::slideGunShopButtonLeft);
    engine::Field(t, "slideGunShopButtonRight", &ShoppingZone::slideGunShopButtonRight);
    engine::Field(t, "exitShoppingButton", &ShoppingZone::exitShoppingButton);
    engine::Field(t, "_popupUI", &ShoppingZone::_popupUI);
    engine::Field(t, "_listObj", &ShoppingZone::_listObj);
}

void ShoppingZone::Awake() {
    if (engine::GameObject* camera = ServiceLocator::GetGameObject(Tags::MainCamera)) {
        cameraManager = camera->GetComponent<CameraManager>();
        gunShopCamera = camera->GetComponent<GunShopCamera>();
    }
    if (engine::GameObject* gui = ServiceLocator::GetGameObject(Tags::GUI))
        panelsManager = gui->GetComponent<PanelsManager>();
    gamePanel = ServiceLocator::Get<GamePanel>();
    OnAwake();
}

void ShoppingZone::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag(Tags::Player))
        return;
    if (gamePanel)
        gamePanel->shoppingZone = this;
    if (gunShopCamera)
        gunShopCamera->sliderControl = sliderControl;
    for (SlideGunShopButton* button : {slideGunShopButtonLeft.get(), slideGunShopButtonRight.get()})
        if (button)
            button->gunSlider = sliderControl;
    if (exitShoppingButton)
        exitShoppingButton->sliderControl = sliderControl;
    playerTrigger.MarkTrigger(other);
}

void ShoppingZone::Update() {
    if (!IsPlayerIn() || !InputUtils::StartShopping.IsDown())
        return;
    if (sliderControl)
        sliderControl->Run();
    if (cameraManager)
        cameraManager->SetGunShopCamera();
    if (panelsManager)
        panelsManager->ShowPanel(GetPanelType());
    if (_popupUI)
        _popupUI->SetActive(true);
    for (const auto& o : _listObj)
        if (o)
            o->SetActive(false);
}

}  // namespace game
