/*
 * Finds the helicopter driver on the player object and lets it decide, frame by frame, whether the
 * shared vehicle button is shown. Awake lists the shared elements this panel works with, and
 * OnEnable shows some of them; the vehicle button is left out there because Update sets it.
 */
#include "game/ui/hud/HelicopterPanel.h"
#include "engine/core/GameObject.h"

#include "game/core/panels/SharedGui.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/drivers/HelicopterDriver.h"

namespace game {
namespace {

HelicopterDriver* FindDriver() {
    engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false);
    return player ? player->GetComponent<HelicopterDriver>() : nullptr;
}

}  // namespace

void HelicopterPanel::Awake() {
    AbstractPanel::Awake();
    sharedGuiTypes = {SharedGuiType::VehicleButton, SharedGuiType::MiniMap,   SharedGuiType::PauseButton,
                      SharedGuiType::LeftJoystick,  SharedGuiType::Crosshair, SharedGuiType::QuestInfo,
                      SharedGuiType::HealthInfo,    SharedGuiType::ArmorInfo, SharedGuiType::EnergyInfo,
                      SharedGuiType::CapacityInfo};
    helicopterDriver = FindDriver();
}

void HelicopterPanel::OnEnable() {
    ShowSharedGui({SharedGuiType::MiniMap, SharedGuiType::Crosshair, SharedGuiType::LeftJoystick,
                   SharedGuiType::PauseButton, SharedGuiType::QuestInfo});
}

void HelicopterPanel::Update() {
    // The player may not exist yet when the panel wakes, so the lookup repeats until it gives a
    // driver.
    if (!helicopterDriver)
        helicopterDriver = FindDriver();
    // Without a driver the condition is false and the button hides.
    if (sharedGui && sharedGui->vehicleButton)
        sharedGui->vehicleButton->SetActive(helicopterDriver && helicopterDriver->CanLand());
}

}  // namespace game
