// VehiclePanel: the HUD for cars and other four-wheeled vehicles: the steering and pedal buttons, and the
// fire truck's and garbage truck's own buttons, each shown while the player's vehicle can use it.
#pragma once

#include "engine/core/GameObject.h"
#include "game/core/panels/AbstractPanel.h"

namespace game {

class PlayerModel;

class VehiclePanel : public AbstractPanel {
public:
    engine::Ref<engine::GameObject> attackButton;
    engine::Ref<engine::GameObject> liftButton;
    engine::Ref<engine::GameObject> pitchforkUpButton;
    engine::Ref<engine::GameObject> pitchforkDownButton;
    engine::Ref<engine::GameObject> dumpStartButton;
    engine::Ref<engine::GameObject> dumpEndButton;

    PanelType GetPanelType() const override { return PanelType::Vehicle; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<VehiclePanel>& t);

private:
    // Runtime state
    PlayerModel* player = nullptr;
};

}  // namespace game
