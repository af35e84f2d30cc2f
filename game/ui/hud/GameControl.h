// GameControl: the HUD's bars and the desktop's pause and cursor. Each frame it sizes the health, armor and
// energy fills (those set) to the player's state; in keyboard mode the Pause key pauses, the garbage-truck
// hint follows the truck, and after all updates the cursor is free while paused or shopping and locked
// otherwise, and the touch controls listed are kept hidden. The vehicle button operations only record
// their values in the shared fields (the vehicles read the logical buttons).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunStatic.h"

namespace engine {
class RectTransform;
}

namespace game {

class Armor;
class ClothesShoppingZone;
class EnergyScript;
class Health;
class PanelsManager;
class Pauser;
class PlayerMonitor;
class ShoppingZone;

class GameControl : public engine::MonoBehaviour {
public:
    static constexpr float BarWidth = 95.6f;
    static constexpr float BarHeight = 8.195f;

    // The vehicle buttons' values, shared (for the run).
    inline static engine::RunStatic<float> accelFwd{0.0f};
    inline static engine::RunStatic<float> accelBack{0.0f};
    inline static engine::RunStatic<float> steerAmount{0.0f};
    inline static engine::RunStatic<bool> shift{false};
    inline static engine::RunStatic<bool> brake{false};
    inline static engine::RunStatic<bool> driving{false};
    inline static engine::RunStatic<bool> jump{false};

    engine::Ref<engine::GameObject> hintGarbageTruck;
    std::vector<engine::Ref<engine::GameObject>> touchControlsToHide;
    // The player's parts; the object tagged "Player" gives those not set when the scene starts.
    engine::Ref<Health> _playerHealth;
    engine::Ref<Armor> _armor;
    engine::Ref<EnergyScript> _energyScript;
    engine::Ref<engine::RectTransform> _healthValue;
    engine::Ref<engine::RectTransform> _armorValue;
    engine::Ref<engine::RectTransform> _engyneValue;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void VehicleAccelForward(float amount) { accelFwd = amount; }
    void VehicleAccelBack(float amount) { accelBack = amount; }
    void VehicleSteer(float amount) { steerAmount = amount; }
    void VehicleHandBrake(bool on) { brake = on; }
    void VehicleShift(bool on) { shift = on; }
    void Jumping() { jump = true; }
    void GetInVehicle();
    void GetOutVehicle();

    static void Describe(engine::TypeBuilder<GameControl>& t);

private:
    bool InShop() const;

    // Runtime state
    float drivingTimer = 0.0f;
    engine::Ref<Pauser> pauser;
    engine::Ref<ShoppingZone> shoppingZone;
    engine::Ref<ClothesShoppingZone> clothesShoppingZone;
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<PlayerMonitor> playerMonitor;
};

}  // namespace game
