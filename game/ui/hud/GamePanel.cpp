/*
 * Decides which context buttons the on-foot HUD offers. Each update first makes sure the cached
 * parts belong to the current player object, then chooses a vehicle driver on a timer, and finally
 * sets the interact, shop, garage and grenade buttons directly from their zones and sensors.
 * TakePlayerParts must come first, because the later steps read the pointers it fills.
 */
#include "game/ui/hud/GamePanel.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/touch/TouchButton.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/GameSettings.h"
#include "game/core/settings/SettingsManager.h"
#include "game/gameplay/garages/GarageControlZone.h"
#include "game/gameplay/interaction/InteractiveObject.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/ui/shops/ClothesShoppingZone.h"
#include "game/ui/shops/ShoppingZone.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleSensor.h"

namespace game {

void GamePanel::Awake() {
    AbstractPanel::Awake();
    // Names more than OnEnable shows: the vehicle button, the armor, health, energy and capacity
    // displays and the two magic buttons appear only here. The vehicle button is switched by
    // UpdateVehicleButton.
    sharedGuiTypes = {
        SharedGuiType::VehicleButton,       SharedGuiType::MiniMap,           SharedGuiType::PauseButton,
        SharedGuiType::WeaponInfo,          SharedGuiType::ArmorInfo,         SharedGuiType::HealthInfo,
        SharedGuiType::EnergyInfo,          SharedGuiType::CapacityInfo,      SharedGuiType::LeftJoystick,
        SharedGuiType::Crosshair,           SharedGuiType::MissionText,       SharedGuiType::FlyButton,
        SharedGuiType::SwitchGrenadeButton, SharedGuiType::GrenadeButton,     SharedGuiType::LaserButton,
        SharedGuiType::MagicAttackButton,   SharedGuiType::MagicShieldButton, SharedGuiType::QuestInfo,
        SharedGuiType::HitIndicator};
    shoppingZone = ServiceLocator::Get<ShoppingZone>(true);
    clothesShoppingZone = ServiceLocator::Get<ClothesShoppingZone>(false);
    garageControlZone = ServiceLocator::Get<GarageControlZone>(true);
    player = ServiceLocator::GetPlayerModel();
    // The touch button is looked up once; without it UpdateVehicleButton still runs its timer but
    // changes nothing on screen.
    if (sharedGui && sharedGui->vehicleButton)
        vehicleTouchButton = sharedGui->vehicleButton->GetComponent<engine::TouchButton>();
    // Comes after player is set, since the parts are read from that model's object.
    TakePlayerParts();
}

void GamePanel::TakePlayerParts() {
    engine::GameObject* current = player ? player->GameObject() : nullptr;
    // The usual case: the same object as last time, so the component searches below are skipped.
    // This makes the call cheap enough for each update.
    if (current == playerObject.get())
        return;
    playerObject = current;
    // Everything is cleared before the new search, so no part of the former player object is left
    // behind when the new one lacks it or there is no object at all.
    playerGrenadeController = nullptr;
    playerCarSensor = nullptr;
    carDriver = nullptr;
    drivers.clear();
    if (!current)
        return;
    playerGrenadeController = current->GetComponentInChildren<GrenadeThrowController>(true);
    playerCarSensor = current->GetComponentInChildren<VehicleSensor>(true);
    for (AbstractVehicleDriver* driver : current->GetComponents<AbstractVehicleDriver>())
        drivers.emplace_back(driver);
    carDriver = current->GetComponent<CarDriver>();
}

void GamePanel::OnEnable() {
    ShowSharedGui({SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::WeaponInfo,
                   SharedGuiType::LeftJoystick, SharedGuiType::Crosshair, SharedGuiType::MissionText,
                   SharedGuiType::HitIndicator, SharedGuiType::QuestInfo, SharedGuiType::FlyButton,
                   SharedGuiType::SwitchGrenadeButton, SharedGuiType::GrenadeButton,
                   SharedGuiType::LaserButton});
}

void GamePanel::ShowObject(engine::GameObject* o, bool shown) {
    if (o)
        o->SetActive(shown);
}

// The first driver in component order that can start or is already running wins, so that order is
// the priority when several vehicles are in reach. A running driver counts because the same button
// serves to get out.
AbstractVehicleDriver* GamePanel::ChooseDriver() const {
    for (const auto& driver : drivers)
        if (driver && (driver->Runnable(false) || driver->Running()))
            return driver.get();
    // The fallback for cars: the sensor alone is enough to offer the car driver, even though it
    // has just reported that it cannot run.
    if (playerCarSensor && playerCarSensor->Triggered() && carDriver && !carDriver->Running())
        return carDriver.get();
    return nullptr;
}

void GamePanel::UpdateVehicleButton() {
    // The choice of driver asks each one whether it can run, so it is made once per interval and
    // not each frame. The timer restarts from the full interval and does not carry over the
    // overshoot. Button and icon can therefore lag behind the player by up to about one interval.
    updateVehicleButtonTimer -= engine::Time::deltaTime();
    if (updateVehicleButtonTimer > 0.0f)
        return;
    updateVehicleButtonTimer = VEHICLE_BUTTON_POLL;
    AbstractVehicleDriver* driver = ChooseDriver();
    if (!vehicleTouchButton)
        return;
    if (driver) {
        GameSettings* settings = SettingsManager::GameSettings();
        engine::Sprite* icon = settings ? settings->GetVehicleIcon(driver->DriverType()) : nullptr;
        // Both sprites are compared, so a button with just one of them changed is also put right,
        // while an unchanged icon costs no setter calls. Without settings the icon is null and
        // both sprites are cleared.
        if (vehicleTouchButton->normalSprite() != icon || vehicleTouchButton->pressedSprite() != icon) {
            vehicleTouchButton->SetNormalSprite(icon);
            vehicleTouchButton->SetPressedSprite(icon);
            // The pressed colour is made equal to the normal one, so pressing does not tint the
            // vehicle's icon.
            vehicleTouchButton->SetPressedColor(vehicleTouchButton->normalColor());
        }
    }
    // With no driver the button is only hidden; its last icon stays and is compared again at the
    // next showing.
    vehicleTouchButton->gameObject()->SetActive(driver != nullptr);
}

void GamePanel::Update() {
    TakePlayerParts();
    UpdateVehicleButton();
    if (sharedGui && sharedGui->interactButton) {
        PlayerMonitor* monitor = player ? player->PlayerMonitor() : nullptr;
        // Set each frame, unlike the vehicle button: it appears as soon as the player's sensor
        // holds an interactive object and goes when there is no monitor or object.
        sharedGui->interactButton->SetActive(monitor &&
                                             monitor->interactiveObjectSensor().InteractiveObject());
    }
    // Either shop zone brings up the same button, and a zone that was not found counts as not
    // entered.
    const bool inShop = (shoppingZone && shoppingZone->IsPlayerIn()) ||
                        (clothesShoppingZone && clothesShoppingZone->IsPlayerIn());
    ShowObject(startShopingButton, inShop);
    ShowObject(garageDoorsButton, garageControlZone && garageControlZone->IsPlayerIn());
    // Needs both a grenade controller on the player and a grenade type other than Unknown.
    ShowObject(grenadeButton,
               playerGrenadeController && playerGrenadeController->grenadeType != GunType::Unknown);
}

void GamePanel::Describe(engine::TypeBuilder<GamePanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "startShopingButton", &GamePanel::startShopingButton);
    engine::Field(t, "garageDoorsButton", &GamePanel::garageDoorsButton);
    engine::Field(t, "grenadeButton", &GamePanel::grenadeButton);
}

}  // namespace game
