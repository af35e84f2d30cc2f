// BicyclePanel: the HUD for bicycles, gyroboards and skateboards: the pedal and steering buttons, the
// leave button while one of those drivers runs, and the jump button on a skateboard.
#pragma once

#include "engine/core/GameObject.h"
#include "game/core/panels/AbstractPanel.h"

namespace game {

class BicycleDriver;
class GyroboardDriver;
class SkateboardDriver;

class BicyclePanel : public AbstractPanel {
public:
    engine::Ref<engine::GameObject> jumpButton;

    PanelType GetPanelType() const override { return PanelType::Bicycle; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<BicyclePanel>& t);

private:
    // Takes the drivers of the object tagged "Player" when it has none yet.
    void FindDrivers();

    // Runtime state
    engine::Ref<BicycleDriver> bicycleDriver;
    engine::Ref<GyroboardDriver> gyroboardDriver;
    engine::Ref<SkateboardDriver> skateboardDriver;
};

}  // namespace game
