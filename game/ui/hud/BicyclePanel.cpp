/*
 * Serves three kinds of vehicle with one panel by asking the player's three drivers which of them
 * runs. The drivers are found together and then kept. The leave button follows them at each
 * update, while the jump button is settled once, when the panel is enabled.
 */
#include "game/ui/hud/BicyclePanel.h"
#include "engine/core/GameObject.h"

#include "engine/data/Field.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"

namespace game {

void BicyclePanel::Awake() {
    AbstractPanel::Awake();
    // Wider than the list OnEnable shows: it also names the vehicle button, which Update switches,
    // and the health, armor, energy and capacity displays.
    sharedGuiTypes = {SharedGuiType::VehicleButton,     SharedGuiType::MiniMap,
                      SharedGuiType::PauseButton,       SharedGuiType::VehicleForwardButton,
                      SharedGuiType::VehicleBackButton, SharedGuiType::SteerLeftButton,
                      SharedGuiType::SteerRightButton,  SharedGuiType::QuestInfo,
                      SharedGuiType::HealthInfo,        SharedGuiType::ArmorInfo,
                      SharedGuiType::EnergyInfo,        SharedGuiType::CapacityInfo};
    FindDrivers();
}

void BicyclePanel::FindDrivers() {
    // One driver found is enough to stop searching, because all three are taken from the same
    // player in one go. A kind the player lacked at that time stays null, so each use tests its
    // own pointer.
    if (bicycleDriver || gyroboardDriver || skateboardDriver)
        return;
    engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false);
    if (!player)
        return;
    bicycleDriver = player->GetComponent<BicycleDriver>();
    gyroboardDriver = player->GetComponent<GyroboardDriver>();
    skateboardDriver = player->GetComponent<SkateboardDriver>();
}

// The drivers must be looked up before the jump button is set, or a player made after Awake would
// count as not skating. The vehicle button is left out of the list because its state depends on
// riding.
void BicyclePanel::OnEnable() {
    FindDrivers();
    ShowSharedGui({SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::VehicleForwardButton,
                   SharedGuiType::VehicleBackButton, SharedGuiType::SteerLeftButton,
                   SharedGuiType::SteerRightButton, SharedGuiType::QuestInfo});
    // Decided once per showing: a skateboard that starts running while the panel is already up
    // does not bring the button until the panel is enabled again.
    if (jumpButton)
        jumpButton->SetActive(skateboardDriver && skateboardDriver->Running());
}

void BicyclePanel::Update() {
    // Repeated each update until a player with one of the drivers exists; after that it returns at
    // its first test.
    FindDrivers();
    if (!sharedGui || !sharedGui->vehicleButton)
        return;
    const bool riding = (bicycleDriver && bicycleDriver->Running()) ||
                        (gyroboardDriver && gyroboardDriver->Running()) ||
                        (skateboardDriver && skateboardDriver->Running());
    sharedGui->vehicleButton->SetActive(riding);
}

void BicyclePanel::Describe(engine::TypeBuilder<BicyclePanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "jumpButton", &BicyclePanel::jumpButton);
}

}  // namespace game
