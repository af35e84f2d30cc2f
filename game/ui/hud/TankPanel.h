// TankPanel: the tank's HUD: the vehicle button to get out, the map, the pause, the crosshair, the pedals and
// the steering, and the minigun and rocket buttons the tank carries (asked once each time it is shown).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/core/panels/AbstractPanel.h"

namespace game {

class TankDriver;

class TankPanel : public AbstractPanel {
public:
    engine::Ref<engine::GameObject> minigunButton;
    engine::Ref<engine::GameObject> rocketsButton;

    PanelType GetPanelType() const override { return PanelType::Tank; }
    void Awake() override;
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<TankPanel>& t);

private:
    void FindDriver();
    // Runtime state
    engine::Ref<TankDriver> tankDriver;
};

}  // namespace game
