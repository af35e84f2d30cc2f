// ExitShoppingButton: leaves the gun or skateboard shop: the carousel's focus is cleared, the camera goes
// back (the menu's for the main menu, else the player's), the exit panel shows and the shop's popup gives
// way to the objects it hid.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/panels/PanelType.h"

namespace game {

class CameraManager;
class GunSliderControl;
class PanelsManager;

class ExitShoppingButton : public engine::MonoBehaviour {
public:
    PanelType exitPanel = PanelType::Game;
    engine::Ref<engine::GameObject> _popupUI;
    std::vector<engine::Ref<engine::GameObject>> _listObj;
    // The scene's carousel at creation; the zone the player stands in replaces it.
    engine::Ref<GunSliderControl> sliderControl;

    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<ExitShoppingButton>& t);

private:
    // Runtime state
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<PanelsManager> panelsManager;
};

}  // namespace game
