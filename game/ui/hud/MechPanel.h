// MechPanel: the mech's HUD: the vehicle button, the map, the pause, the crosshair, the stick and the hit
// arrows; one weapon switch per weapon group of the mech (the controls beyond them hide), the technology
// button drawn as flight or transformation, and the lift and descend buttons while the mech flies.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/render/Sprite.h"
#include "game/core/panels/AbstractPanel.h"

namespace engine {
class TouchButton;
}

namespace game {

class MechController;
class MechDriver;
class WeaponSwitchControl;

class MechPanel : public AbstractPanel {
public:
    engine::Ref<engine::GameObject> buttonFlyUp;
    engine::Ref<engine::GameObject> buttonFlyDown;
    engine::Ref<engine::TouchButton> buttonTechnology;
    std::shared_ptr<engine::Sprite> ImageFly;
    std::shared_ptr<engine::Sprite> ImageTransform;

    MechDriver* Driver() const;
    void SetDriver(MechDriver* mechDriver);
    MechController* Controller() const;

    PanelType GetPanelType() const override { return PanelType::Mech; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<MechPanel>& t);

private:
    void FindDriver();
    void ConfigureWeaponControls();
    void ConfigureTechnologyButton();

    // Runtime state
    engine::Ref<MechDriver> driver;
    std::vector<engine::Ref<WeaponSwitchControl>> weaponControls;
    engine::Ref<MechController> mechController;
};

}  // namespace game
