/*
 * Turns raw keys and mouse buttons into answers about game actions and keeps three flags for the
 * open screens: map, pause and shop. Awake gathers the services and Start decides once whether the
 * desktop mode is on. From then on Update reads the keys and opens or closes screens, while
 * LateUpdate brings the flags back in line with what is shown. The flags drive the cursor and mute
 * the weapon queries through ScreenOpen. isPC gates Update, LateUpdate and InHideObjects but not
 * the queries, which depend on the keys and, for most actions, on the player's state.
 */
#include "game/player/controls/PCKeysController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/core/input/InputUtils.h"
#include "game/core/panels/AbstractPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/ui/map/MapPanel.h"
#include "game/ui/shops/GunSliderControl.h"

namespace game {

namespace {

engine::Ref<PCKeysController>& StaticInstance() {
    static engine::Ref<PCKeysController> instance;
    return instance;
}

// WebGL counts as desktop, so a phone's browser passes too; Start also needs the control mode to
// be the keyboard.
bool DesktopPlatform() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::OSXEditor:
        case engine::RuntimePlatform::OSXPlayer:
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::WindowsEditor:
        case engine::RuntimePlatform::LinuxPlayer:
        case engine::RuntimePlatform::LinuxEditor:
        case engine::RuntimePlatform::WebGLPlayer:
            return true;
        default:
            return false;
    }
}

// An unbound key, None, never counts as held, so a binding left out of the data leaves its action
// off.
bool Held(engine::KeyCode key) {
    return key != engine::KeyCode::None && engine::Input::GetKey(key);
}

bool Down(engine::KeyCode key) {
    return key != engine::KeyCode::None && engine::Input::GetKeyDown(key);
}

}  // namespace

PCKeysController* PCKeysController::Instance() {
    return StaticInstance().get();
}

void PCKeysController::Awake() {
    StaticInstance() = this;
    panelsManager = ServiceLocator::Get<PanelsManager>();
    pauser = ServiceLocator::Get<Pauser>();
    gunSliderControl = ServiceLocator::Get<GunSliderControl>(false);
    cameraManager = ServiceLocator::Get<CameraManager>();
    FindPlayer();
}

void PCKeysController::OnDestroy() {
    // A newer instance may have taken the slot in its Awake; only the current holder clears it.
    if (StaticInstance().get() == this)
        StaticInstance() = nullptr;
}

// The player is made by the scene's player creator when it wakes, which may come after this component:
// he is looked up again until found; Start logs him missing.
bool PCKeysController::FindPlayer(bool logMissing) {
    if (playerController)
        return true;
    engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, logMissing);
    if (!player)
        return false;
    playerController = player->GetComponent<PlayerController>();
    weaponInventory = player->GetComponent<WeaponInventory>();
    // Only the controller decides success: weaponInventory may still be null, which is why NextGun
    // and PrevGun test it.
    return playerController.get() != nullptr;
}

// The desktop mode: a desktop or web platform playing with the keyboard (the touch modes keep their
// on-screen controls, whose keys the touch package reads).
void PCKeysController::Start() {
    FindPlayer(true);
    if (!DesktopPlatform() || InputUtils::ControlMode() != ControlMode::Keyboard)
        return;
    // Set nowhere else, so a control mode changed later does not switch the desktop mode on or
    // off.
    isPC = true;
    for (const auto& o : objectForHide)
        if (o)
            o->SetActive(false);
}

// FindPlayer comes first and fills playerController, so the call after it never meets null.
// Without a player the queries built on this answer false or 0.
bool PCKeysController::IsControlled() {
    return FindPlayer() && playerController->Controlled();
}

bool PCKeysController::InVehicle() {
    return FindPlayer() && playerController->UseVehicle();
}

float PCKeysController::Horizontal() {
    if (!IsControlled())
        return 0.0f;
    // Right wins when both keys are held, so the pair gives 1, not 0; Vertical favours front the
    // same way.
    return Held(rightCode) ? 1.0f : Held(leftCode) ? -1.0f : 0.0f;
}

float PCKeysController::Vertical() {
    if (!IsControlled())
        return 0.0f;
    return Held(frontCode) ? 1.0f : Held(backCode) ? -1.0f : 0.0f;
}

bool PCKeysController::OnFoot(engine::KeyCode key) {
    return IsControlled() && !InVehicle() && Held(key);
}

bool PCKeysController::Rope() {
    return IsControlled() && !InVehicle() && Down(ropeCode);
}

bool PCKeysController::Equip() {
    return IsControlled() && Down(equipCode);
}

// True only in the frame of the press, where Attacking stays true while held. ScreenOpen is tested
// because the binding may be a mouse button, and a click on an open screen would otherwise also
// attack.
bool PCKeysController::Attack() {
    return !ScreenOpen() && IsControlled() && !InVehicle() && attackCode.Down();
}

bool PCKeysController::Attacking() {
    return !ScreenOpen() && IsControlled() && !InVehicle() && attackCode.Held();
}

bool PCKeysController::Laser() {
    return !ScreenOpen() && IsControlled() && !InVehicle() && laserCode.Held();
}

bool PCKeysController::MagicShield() {
    return !ScreenOpen() && IsControlled() && !InVehicle() && magicShield.Held();
}

// Either binding will do. InVehicle is not tested here, unlike in VehicleWeapon, so the answer
// does not tell that the player is driving.
bool PCKeysController::VehicleKey(engine::KeyCode key, engine::KeyCode alternative) {
    return IsControlled() && (Held(key) || Held(alternative));
}

bool PCKeysController::CargoAction() {
    return IsControlled() && InVehicle() && Down(garbageCargoCode);
}

bool PCKeysController::PitchforkAction() {
    return IsControlled() && InVehicle() && Down(garbagePitchforkCode);
}

bool PCKeysController::VehicleWeapon(const AttackControl& control) {
    return !ScreenOpen() && IsControlled() && InVehicle() && control.Held();
}

bool PCKeysController::GoToShop() {
    return IsControlled() && Down(shopCode);
}

bool PCKeysController::GoToGarage() {
    return IsControlled() && Down(garageCode);
}

bool PCKeysController::ShowMap() const {
    return Down(mapCode);
}
bool PCKeysController::Pause() const {
    return Down(pauseCode);
}
bool PCKeysController::Left() const {
    return Down(leftArrow);
}
bool PCKeysController::Right() const {
    return Down(rightArrow);
}
bool PCKeysController::Buy() const {
    return Down(buyCode);
}
bool PCKeysController::Escape() const {
    return engine::Input::GetKeyDown(engine::KeyCode::Escape);
}

// The name is matched against alternativeButtonName of the bindings for that vehicle type. For a
// Tank, the name held by tankRocketsCode leads to TankRockets, which is true in every frame the
// binding is held while the controlled player is in a vehicle with no screen open. Other vehicle
// types and unknown names give false.
bool PCKeysController::GetVehicleFireButton(VehicleType vehicleType, const std::string& buttonName) {
    PCKeysController* keys = Instance();
    if (!keys)
        return false;
    switch (vehicleType) {
        case VehicleType::Helicopter:
            if (buttonName == keys->helicopterAttack001Code.alternativeButtonName)
                return keys->HelicopterAttack1();
            if (buttonName == keys->helicopterAttack002Code.alternativeButtonName)
                return keys->HelicopterAttack2();
            return false;
        case VehicleType::Tank:
            if (buttonName == keys->tankMiniGunCode.alternativeButtonName)
                return keys->TankMinigun();
            if (buttonName == keys->tankRocketsCode.alternativeButtonName)
                return keys->TankRockets();
            return false;
        default:
            return false;
    }
}

MapPanel* PCKeysController::Map() {
    if (!mapPanel)
        mapPanel = ServiceLocator::Get<MapPanel>();
    return mapPanel.get();
}

void PCKeysController::OnClickMap() {
    if (mapShowed)
        HideBigMap();
    else
        ShowBigMap();
}

void PCKeysController::ShowBigMap() {
    mapShowed = true;
    // The map button may have opened it this frame: shown once, so the way back is not the map itself.
    if (panelsManager && !panelsManager->CompareActivePanel(PanelType::Map))
        panelsManager->ShowPanel(PanelType::Map);
}

void PCKeysController::HideBigMap() {
    if (panelsManager) {
        // Without a previous panel the way back is the game itself.
        AbstractPanel* previous = panelsManager->PreviousPanel();
        panelsManager->ShowPanel(previous ? previous->GetPanelType() : PanelType::Game);
    }
    mapShowed = false;
}

void PCKeysController::OnClickPause() {
    if (pauseShowed)
        HidePause();
    else
        ShowPause();
}

void PCKeysController::ShowPause() {
    pauseShowed = true;
    // The pause key of the HUD may have paused this frame already.
    if (pauser && !pauser->IsGamePaused())
        pauser->Pause();
    // Done here as well as in Update, so the cursor is freed as soon as the pause opens.
    ActivateCursor();
}

void PCKeysController::HidePause() {
    if (pauser)
        pauser->Resume();
    pauseShowed = false;
    DeactivateCursor();
}

// Opening only raises the flag; the shop panel is not shown here. LateUpdate drops the flag again
// unless GunShop is the active panel by then.
void PCKeysController::OnClickShop() {
    if (shoppingShowed)
        HideShop();
    else
        shoppingShowed = true;
}

void PCKeysController::HideShop() {
    shoppingShowed = false;
    if (gunSliderControl)
        gunSliderControl->Stop();
    if (cameraManager)
        cameraManager->SetPlayerCamera();
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::Game);
}

void PCKeysController::NextGun() {
    if (FindPlayer() && weaponInventory)
        weaponInventory->SwitchGun();
}

void PCKeysController::PrevGun() {
    if (FindPlayer() && weaponInventory)
        weaponInventory->SwitchGunBack();
}

bool PCKeysController::InHideObjects(const engine::GameObject* o) const {
    if (!isPC || !o)
        return false;
    return std::any_of(objectForHide.begin(), objectForHide.end(),
                       [o](const engine::Ref<engine::GameObject>& h) { return h.get() == o; });
}

void PCKeysController::ActivateCursor() {
    // Update calls this in every frame with a screen open, so the cursor is touched only when its
    // state differs from the wanted one.
    if (!engine::Cursor::visible() || engine::Cursor::lockState() != engine::CursorLockMode::None)
        InputUtils::UnlockCuros();
}

void PCKeysController::DeactivateCursor() {
    if (engine::Cursor::visible() || engine::Cursor::lockState() != engine::CursorLockMode::Locked)
        InputUtils::LockCursor();
}

bool PCKeysController::ModalDialogShown() const {
    return panelsManager && panelsManager->ModalDialogShown();
}

// The wheel zooms by the frame's (paused) game time, kept within the size window: one notch of an
// unpaused frame would otherwise throw the size far out of it.
void PCKeysController::ZoomMap() {
    MapPanel* map = Map();
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (!map || !map->bigMapView || wheel == 0.0f)
        return;
    const float size = map->bigMapView->orthographicSize();
    float step = 0.0f;
    // Sizes are negative, so adding moves towards -80. With a frame time of 0.00001 s the step is
    // 62.5, which takes -500 to -437.5. At the limit the step stays 0.
    if (wheel > 0.0f && size < MapSizeMax)
        step = engine::Time::deltaTime() * MapZoomRate;
    else if (wheel < 0.0f && size > MapSizeMin)
        step = -engine::Time::deltaTime() * MapZoomRate;
    // The map is passed a change, not a size, so the old size is taken off the clamped target: at
    // -100 a step of 62.5 is cut to 20 and ends on -80.
    if (step != 0.0f)
        map->ZoomMap(std::clamp(size + step, MapSizeMin, MapSizeMax) - size);
}

void PCKeysController::Update() {
    if (!isPC)
        return;
    if (ScreenOpen())
        ActivateCursor();
    else
        DeactivateCursor();
    if (ShowMap() && !ModalDialogShown())
        OnClickMap();
    // Off the map the wheel switches guns through the player's controller, which reads the same wheel in
    // the keyboard mode: switching here too would take two guns per notch.
    if (mapShowed)
        ZoomMap();
    // The dialog keeps the game paused, so neither the pause key nor Escape may resume it
    // underneath.
    if (ModalDialogShown())
        return;
    if (Pause())
        OnClickPause();
    // Closes one screen per press, the map before the pause before the shop, and pauses when none
    // is open. It runs after the pause key in the same frame, so pauseCode needs a key other than
    // Escape: with one key for both, a press would open the pause and close it again.
    if (Escape()) {
        if (mapShowed)
            HideBigMap();
        else if (pauseShowed)
            HidePause();
        else if (shoppingShowed)
            HideShop();
        else
            ShowPause();
    }
}

// The screens may also close by their own buttons (the map's back, the pause's resume, the shop's exit):
// the flags follow what is shown, so the next key opens rather than closes.
void PCKeysController::LateUpdate() {
    if (!isPC)
        return;
    if (panelsManager) {
        // The map flag follows the panel both ways; the shop flag can only be lowered here and has
        // to be raised by ShowShop or OnClickShop.
        mapShowed = panelsManager->CompareActivePanel(PanelType::Map);
        shoppingShowed = shoppingShowed && panelsManager->CompareActivePanel(PanelType::GunShop);
    }
    // With the popup known, its own active state decides. Without it the flag is only lowered,
    // since the game may be paused for another reason, such as a dialog, and that must not read as
    // the pause screen.
    if (pauser && pauser->_popupPause)
        pauseShowed = pauser->_popupPause->activeSelf();
    else if (pauser)
        pauseShowed = pauseShowed && pauser->IsGamePaused();
}

void PCKeysController::Describe(engine::TypeBuilder<PCKeysController>& t) {
    engine::Field(t, "objectForHide", &PCKeysController::objectForHide);
// The macro turns the member's name into the data name, so renaming a member also renames its key
// in the data.
#define KEY_FIELD(name) engine::Field(t, #name, &PCKeysController::name)
    KEY_FIELD(frontCode);
    KEY_FIELD(backCode);
    KEY_FIELD(leftCode);
    KEY_FIELD(rightCode);
    KEY_FIELD(jumpCode);
    KEY_FIELD(flyCode);
    KEY_FIELD(flyUpCode);
    KEY_FIELD(flyDownCode);
    KEY_FIELD(crouchCode);
    KEY_FIELD(sprintCode);
    KEY_FIELD(equipCode);
    KEY_FIELD(ropeCode);
    KEY_FIELD(attackCode);
    KEY_FIELD(laserCode);
    KEY_FIELD(magicShield);
    KEY_FIELD(fireCannonCode);
    KEY_FIELD(tankMiniGunCode);
    KEY_FIELD(tankRocketsCode);
    KEY_FIELD(helicopterAttack001Code);
    KEY_FIELD(helicopterAttack002Code);
    KEY_FIELD(vehicleFrontCode);
    KEY_FIELD(vehicleBackCode);
    KEY_FIELD(vehicleLeftCode);
    KEY_FIELD(vehicleRightCode);
    KEY_FIELD(vehicleAlternativeFrontCode);
    KEY_FIELD(vehicleAlternativeBackCode);
    KEY_FIELD(vehicleAlternativeLeftCode);
    KEY_FIELD(vehicleAlternativeRightCode);
    KEY_FIELD(garbageCargoCode);
    KEY_FIELD(garbagePitchforkCode);
    KEY_FIELD(mapCode);
    KEY_FIELD(shopCode);
    KEY_FIELD(garageCode);
    KEY_FIELD(cameraSwitchCode);
    KEY_FIELD(pauseCode);
    KEY_FIELD(leftArrow);
    KEY_FIELD(rightArrow);
    KEY_FIELD(buyCode);
#undef KEY_FIELD
    t.Method("OnClickMap", &PCKeysController::OnClickMap);
    t.Method("OnClickPause", &PCKeysController::OnClickPause);
    t.Method("OnClickShop", &PCKeysController::OnClickShop);
    t.Method("NextGun", &PCKeysController::NextGun);
    t.Method("PrevGun", &PCKeysController::PrevGun);
}

}  // namespace game
