// GunShopButton: the menu's gun shop button: the carousel runs, only the shop's camera stays on, and the
// gun shop panel replaces the main buttons.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class CameraManager;
class GunSliderControl;
class PanelsManager;

class GunShopButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> _buttonmain;
    engine::Ref<engine::GameObject> _popupWeapon;

    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<GunShopButton>& t);

private:
    // Runtime state
    engine::Ref<GunSliderControl> sliderControl;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<PanelsManager> panelsManager;
};

}  // namespace game
