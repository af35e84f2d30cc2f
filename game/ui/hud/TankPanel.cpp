/*
 * Sets up the tank's HUD when it is enabled: it asks for the shared controls and matches the two
 * weapon buttons to what the TankDriver reports. The driver is looked up in Awake and, while still
 * missing, again at each enable. The buttons are not polled afterwards, so a weapon change while
 * the panel is open shows at the next enable.
 */
#include "game/ui/hud/TankPanel.h"

#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/drivers/TankDriver.h"

namespace game {

void TankPanel::Describe(engine::TypeBuilder<TankPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "minigunButton", &TankPanel::minigunButton);
    engine::Field(t, "rocketsButton", &TankPanel::rocketsButton);
}

void TankPanel::Awake() {
    AbstractPanel::Awake();
    // Lists four entries more than OnEnable asks for: health, armor, energy and capacity info.
    sharedGuiTypes = {SharedGuiType::VehicleButton,
                      SharedGuiType::MiniMap,
                      SharedGuiType::PauseButton,
                      SharedGuiType::Crosshair,
                      SharedGuiType::VehicleForwardButton,
                      SharedGuiType::VehicleBackButton,
                      SharedGuiType::SteerLeftButton,
                      SharedGuiType::SteerRightButton,
                      SharedGuiType::QuestInfo,
                      SharedGuiType::HealthInfo,
                      SharedGuiType::ArmorInfo,
                      SharedGuiType::EnergyInfo,
                      SharedGuiType::CapacityInfo};
    FindDriver();
}

// The player may be made after the HUD: looked for again when the panel shows.
void TankPanel::FindDriver() {
    if (tankDriver)
        return;
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
        tankDriver = player->GetComponent<TankDriver>();
}

void TankPanel::OnEnable() {
    // Comes before the buttons are set, as they depend on the driver.
    FindDriver();
    ShowSharedGui({SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
                   SharedGuiType::Crosshair, SharedGuiType::VehicleForwardButton,
                   SharedGuiType::VehicleBackButton, SharedGuiType::SteerLeftButton,
                   SharedGuiType::SteerRightButton, SharedGuiType::QuestInfo});
    // With no driver found the test is false and the button is hidden.
    if (minigunButton)
        minigunButton->SetActive(tankDriver && tankDriver->HasMinigun());
    if (rocketsButton)
        rocketsButton->SetActive(tankDriver && tankDriver->HasRockets());
}

}  // namespace game
