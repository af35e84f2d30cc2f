// PCKeysController: the desktop's keyboard and mouse play. On a desktop platform in the keyboard control
// mode it hides the touch controls, frees the cursor while a screen is open and locks it otherwise, opens
// and closes the big map, the pause and the gun shop by keys, zooms the map and switches guns with the
// mouse wheel, and answers one query per game action from the keys and mouse buttons bound in data. On a
// phone (or with the touch controls) it stays inert.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/player/controls/AttackControl.h"
#include "game/vehicles/hub/VehicleType.h"

namespace game {

class CameraManager;
class GunSliderControl;
class MapPanel;
class PanelsManager;
class Pauser;
class PlayerController;
class WeaponInventory;

class PCKeysController : public engine::MonoBehaviour {
public:
    // The map camera's orthographic size stays within this window (it is negative: nearer 0 shows less).
    static constexpr float MapSizeMin = -1000.0f;
    static constexpr float MapSizeMax = -80.0f;
    static constexpr float MapZoomRate = 6250000.0f;  // per second of (paused) game time

    static PCKeysController* Instance();

    // The touch controls, hidden in the desktop mode.
    std::vector<engine::Ref<engine::GameObject>> objectForHide;
    engine::KeyCode frontCode = engine::KeyCode::None;
    engine::KeyCode backCode = engine::KeyCode::None;
    engine::KeyCode leftCode = engine::KeyCode::None;
    engine::KeyCode rightCode = engine::KeyCode::None;
    engine::KeyCode jumpCode = engine::KeyCode::None;
    engine::KeyCode flyCode = engine::KeyCode::None;
    engine::KeyCode flyUpCode = engine::KeyCode::None;
    engine::KeyCode flyDownCode = engine::KeyCode::None;
    engine::KeyCode crouchCode = engine::KeyCode::None;
    engine::KeyCode sprintCode = engine::KeyCode::None;
    engine::KeyCode equipCode = engine::KeyCode::None;
    engine::KeyCode ropeCode = engine::KeyCode::None;
    AttackControl attackCode;
    AttackControl laserCode;
    AttackControl magicShield;
    AttackControl fireCannonCode;
    AttackControl tankMiniGunCode;
    AttackControl tankRocketsCode;
    AttackControl helicopterAttack001Code;
    AttackControl helicopterAttack002Code;
    engine::KeyCode vehicleFrontCode = engine::KeyCode::None;
    engine::KeyCode vehicleBackCode = engine::KeyCode::None;
    engine::KeyCode vehicleLeftCode = engine::KeyCode::None;
    engine::KeyCode vehicleRightCode = engine::KeyCode::None;
    engine::KeyCode vehicleAlternativeFrontCode = engine::KeyCode::None;
    engine::KeyCode vehicleAlternativeBackCode = engine::KeyCode::None;
    engine::KeyCode vehicleAlternativeLeftCode = engine::KeyCode::None;
    engine::KeyCode vehicleAlternativeRightCode = engine::KeyCode::None;
    engine::KeyCode garbageCargoCode = engine::KeyCode::None;
    engine::KeyCode garbagePitchforkCode = engine::KeyCode::None;
    engine::KeyCode mapCode = engine::KeyCode::None;
    engine::KeyCode shopCode = engine::KeyCode::None;
    engine::KeyCode garageCode = engine::KeyCode::None;
    engine::KeyCode cameraSwitchCode = engine::KeyCode::None;  // not read
    engine::KeyCode pauseCode = engine::KeyCode::None;
    engine::KeyCode leftArrow = engine::KeyCode::None;
    engine::KeyCode rightArrow = engine::KeyCode::None;
    engine::KeyCode buyCode = engine::KeyCode::None;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    bool IsPC() const { return isPC; }

    // The action queries.
    float Horizontal();
    float Vertical();
    bool Sprint() { return OnFoot(sprintCode); }
    bool Crouche() { return OnFoot(crouchCode); }
    bool Jump() { return OnFoot(jumpCode); }
    bool Fly() { return OnFoot(flyCode); }
    bool FlyUp() { return OnFoot(flyUpCode); }
    bool FlyDown() { return OnFoot(flyDownCode); }
    bool Rope();
    bool Equip();
    bool Attack();
    bool Attacking();
    bool Laser();
    bool MagicShield();
    bool VehicleFront() { return VehicleKey(vehicleFrontCode, vehicleAlternativeFrontCode); }
    bool VehicleBack() { return VehicleKey(vehicleBackCode, vehicleAlternativeBackCode); }
    bool VehicleLeft() { return VehicleKey(vehicleLeftCode, vehicleAlternativeLeftCode); }
    bool VehicleRight() { return VehicleKey(vehicleRightCode, vehicleAlternativeRightCode); }
    bool CargoAction();
    bool PitchforkAction();
    bool WaterShoot() { return VehicleWeapon(fireCannonCode); }
    bool TankMinigun() { return VehicleWeapon(tankMiniGunCode); }
    bool TankRockets() { return VehicleWeapon(tankRocketsCode); }
    bool HelicopterAttack1() { return VehicleWeapon(helicopterAttack001Code); }
    bool HelicopterAttack2() { return VehicleWeapon(helicopterAttack002Code); }
    bool GoToShop();
    bool GoToGarage();
    bool ShowMap() const;
    bool Pause() const;
    bool Left() const;
    bool Right() const;
    bool Buy() const;
    bool Escape() const;
    float MouseMultiplier() const { return 10.0f; }

    // The vehicle weapon bound in place of the named on-screen button, from the static instance.
    static bool GetVehicleFireButton(VehicleType vehicleType, const std::string& buttonName);

    void OnClickMap();
    void ShowBigMap();
    void HideBigMap();
    void OnClickPause();
    void ShowPause();
    void HidePause();
    void ShowShop() { shoppingShowed = true; }
    void OnClickShop();
    void HideShop();
    void NextGun();
    void PrevGun();
    bool InHideObjects(const engine::GameObject* o) const;
    void ActivateCursor();
    void DeactivateCursor();

    bool mapShowed = false;
    bool pauseShowed = false;
    bool shoppingShowed = false;

    static void Describe(engine::TypeBuilder<PCKeysController>& t);

private:
    bool FindPlayer(bool logMissing = false);
    bool IsControlled();
    bool InVehicle();
    bool ScreenOpen() const { return mapShowed || pauseShowed || shoppingShowed; }
    bool OnFoot(engine::KeyCode key);
    bool VehicleKey(engine::KeyCode key, engine::KeyCode alternative);
    bool VehicleWeapon(const AttackControl& control);
    // A quest, ATM or hacking dialog holds the game paused under it: the keys leave it alone.
    bool ModalDialogShown() const;
    void ZoomMap();
    MapPanel* Map();

    // Runtime state
    bool isPC = false;
    engine::Ref<PlayerController> playerController;
    engine::Ref<WeaponInventory> weaponInventory;
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<Pauser> pauser;
    engine::Ref<GunSliderControl> gunSliderControl;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<MapPanel> mapPanel;
};

}  // namespace game
