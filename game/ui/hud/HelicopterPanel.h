// HelicopterPanel: the helicopter HUD: the joystick, the crosshair, and the leave button while the
// helicopter can set down.
#pragma once

#include "game/core/panels/AbstractPanel.h"

namespace game {

class HelicopterDriver;

class HelicopterPanel : public AbstractPanel {
public:
    PanelType GetPanelType() const override { return PanelType::Helicopter; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<HelicopterPanel>& t) { t.Base<AbstractPanel>(); }

private:
    // Runtime state
    engine::Ref<HelicopterDriver> helicopterDriver;
};

}  // namespace game
