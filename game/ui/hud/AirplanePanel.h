// AirplanePanel: the airplane's HUD: the vehicle button to get out, the map, the pause, the crosshair and
// the stick; the reset button while the plane is stuck, and the warning with the seconds left once the
// plane has flown out of the scene's borders (counted down on game time, hidden when it is back).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/panels/AbstractPanel.h"

namespace game {

class AirplaneController;
class AirplaneDriver;

class AirplanePanel : public AbstractPanel {
public:
    engine::Ref<engine::GameObject> buttonReset;
    engine::Ref<engine::Text> textWarning;
    engine::Ref<engine::Text> textCountdown;

    PanelType GetPanelType() const override { return PanelType::Airplane; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Shows the border warning with the seconds left ("00"), or hides it for none.
    void ShowWarning(float countdown);
    float Countdown() const { return countdown; }
    AirplaneController* Controller() const { return controller.get(); }

    static void Describe(engine::TypeBuilder<AirplanePanel>& t);

private:
    void FindDriver();
    void OnBorderEnter(engine::Object* sender, const engine::MessageArg& data);
    void OnBorderLeave(engine::Object* sender, const engine::MessageArg& data);

    // Runtime state
    engine::Ref<AirplaneController> controller;
    engine::Ref<AirplaneDriver> driver;
    float countdown = 0.0f;
};

}  // namespace game
