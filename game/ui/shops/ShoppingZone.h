// ShoppingZone: the trigger zone in front of the gun shop. While the player stands in it, it owns the shop's
// camera and buttons (the last zone touched does) and the on-foot panel shows the shopping button; the
// shopping button (StartShopping) then opens the shop: the carousel runs, the shop camera flies to the
// focused article and the shop's panel and popup replace the HUD objects listed.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/panels/PanelType.h"
#include "game/core/services/TriggerMonitor.h"

namespace game {

class CameraManager;
class ExitShoppingButton;
class GamePanel;
class GunShopCamera;
class GunSliderControl;
class PanelsManager;
class SlideGunShopButton;

class ShoppingZone : public engine::MonoBehaviour {
public:
    engine::Ref<GunSliderControl> sliderControl;
    engine::Ref<engine::Camera> cam;  // not read
    engine::Ref<SlideGunShopButton> slideGunShopButtonLeft;
    engine::Ref<SlideGunShopButton> slideGunShopButtonRight;
    engine::Ref<ExitShoppingButton> exitShoppingButton;
    // Shown while shopping.
    engine::Ref<engine::GameObject> _popupUI;
    // Hidden while shopping.
    std::vector<engine::Ref<engine::GameObject>> _listObj;

    void Awake() override;
    void FixedUpdate() override { playerTrigger.FixedUpdate(); }
    void OnTriggerStay(engine::Collider* other) override;
    void Update() override;

    bool IsPlayerIn() const { return playerTrigger.IsTriggered(); }
    virtual PanelType GetPanelType() { return PanelType::GunShop; }

    static void Describe(engine::TypeBuilder<ShoppingZone>& t);

    // Runtime state
    TriggerMonitor playerTrigger;

protected:
    // Run at the end of the zone's creation.
    virtual void OnAwake() {}

    engine::Ref<CameraManager> cameraManager;
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<GamePanel> gamePanel;
    engine::Ref<GunShopCamera> gunShopCamera;
};

}  // namespace game
