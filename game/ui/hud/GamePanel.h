// GamePanel: the on-foot HUD. Besides the shared HUD elements it lists, it keeps its own controls in step
// with the player each frame: the vehicle button (polled every 0.25 s of game time, with the icon of the
// vehicle kind the player could take now), the interact button, the shop and garage buttons and its
// grenade control.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/panels/AbstractPanel.h"

namespace engine {
class TouchButton;
}

namespace game {

class AbstractVehicleDriver;
class CarDriver;
class ClothesShoppingZone;
class GarageControlZone;
class GrenadeThrowController;
class PlayerModel;
class ShoppingZone;
class VehicleSensor;

class GamePanel : public AbstractPanel {
public:
    static constexpr float VEHICLE_BUTTON_POLL = 0.25f;

    engine::Ref<engine::GameObject> startShopingButton;
    engine::Ref<engine::GameObject> garageDoorsButton;
    engine::Ref<engine::GameObject> grenadeButton;

    // The zones the player was last in; each zone writes itself here when the player enters it.
    engine::Ref<ShoppingZone> shoppingZone;
    engine::Ref<ClothesShoppingZone> clothesShoppingZone;
    engine::Ref<GarageControlZone> garageControlZone;

    PanelType GetPanelType() const override { return PanelType::Game; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The driver whose vehicle kind the vehicle button shows now, or none.
    AbstractVehicleDriver* ChooseDriver() const;

    static void Describe(engine::TypeBuilder<GamePanel>& t);

private:
    // Takes the player's parts when the facade names another object than the one taken last (the player
    // may be made after the HUD, or switched).
    void TakePlayerParts();
    void UpdateVehicleButton();
    static void ShowObject(engine::GameObject* o, bool shown);

    // Runtime state
    PlayerModel* player = nullptr;
    engine::Ref<engine::GameObject> playerObject;
    engine::Ref<GrenadeThrowController> playerGrenadeController;
    engine::Ref<VehicleSensor> playerCarSensor;
    engine::Ref<engine::TouchButton> vehicleTouchButton;
    std::vector<engine::Ref<AbstractVehicleDriver>> drivers;
    engine::Ref<CarDriver> carDriver;
    float updateVehicleButtonTimer = 0.0f;
};

}  // namespace game
