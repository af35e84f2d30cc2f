/*
 * Joins three tasks of the HUD: sizing the bars, recording vehicle button input in run-wide
 * statics, and handling the desktop's keys and cursor. Start gathers the services and the player's
 * parts once, and Update and LateUpdate test each pointer before use, so a missing one just skips
 * its bar or control. The cursor and the touch controls are settled in LateUpdate, after the
 * panels' own updates have set their buttons.
 */
#include "game/ui/hud/GameControl.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/health/Health.h"
#include "game/core/input/InputUtils.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/status/Armor.h"
#include "game/ui/shops/ClothesShoppingZone.h"
#include "game/ui/shops/ShoppingZone.h"

namespace game {

namespace {

void SetBar(engine::RectTransform* fill, float fraction) {
    if (!fill)
        return;
    // A fraction of 0.5 gives 47.8 of the 95.6 units. Values below 0 or above 1 stop at an empty
    // or a full bar, so the fill never leaves its frame.
    const float width = std::clamp(fraction * GameControl::BarWidth, 0.0f, GameControl::BarWidth);
    fill->SetSizeDelta({width, GameControl::BarHeight});
}

}  // namespace

void GameControl::Describe(engine::TypeBuilder<GameControl>& t) {
    engine::Field(t, "hintGarbageTruck", &GameControl::hintGarbageTruck);
    engine::Field(t, "touchControlsToHide", &GameControl::touchControlsToHide);
    engine::Field(t, "_playerHealth", &GameControl::_playerHealth);
    engine::Field(t, "_armor", &GameControl::_armor);
    engine::Field(t, "_energyScript", &GameControl::_energyScript);
    engine::Field(t, "_healthValue", &GameControl::_healthValue);
    engine::Field(t, "_armorValue", &GameControl::_armorValue);
    engine::Field(t, "_engyneValue", &GameControl::_engyneValue);
    t.Method("VehicleAccelForward", &GameControl::VehicleAccelForward);
    t.Method("VehicleAccelBack", &GameControl::VehicleAccelBack);
    t.Method("VehicleSteer", &GameControl::VehicleSteer);
    t.Method("VehicleHandBrake", &GameControl::VehicleHandBrake);
    t.Method("VehicleShift", &GameControl::VehicleShift);
    t.Method("Jumping", &GameControl::Jumping);
    t.Method("GetInVehicle", &GameControl::GetInVehicle);
    t.Method("GetOutVehicle", &GameControl::GetOutVehicle);
}

void GameControl::Start() {
    pauser = ServiceLocator::Get<Pauser>();
    shoppingZone = ServiceLocator::Get<ShoppingZone>();
    clothesShoppingZone = ServiceLocator::Get<ClothesShoppingZone>(false);
    panelsManager = ServiceLocator::Get<PanelsManager>();
    playerMonitor = ServiceLocator::Get<PlayerMonitor>();
    // The player is made with the scene; a HUD made beforehand finds his parts now.
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false)) {
        // A part already set by data is kept; only the gaps are filled. This happens once, so a
        // part missing now leaves its bar untouched later.
        if (!_playerHealth)
            _playerHealth = player->GetComponent<Health>();
        if (!_armor)
            _armor = player->GetComponent<Armor>();
        if (!_energyScript)
            _energyScript = player->GetComponent<EnergyScript>();
    }
}

// Getting in and out share one timer: after either is accepted, both are ignored until three
// seconds have run off. Getting out one second after getting in therefore leaves driving true.
void GameControl::GetInVehicle() {
    if (drivingTimer != 0.0f)
        return;
    driving = true;
    drivingTimer = 3.0f;
}

void GameControl::GetOutVehicle() {
    if (drivingTimer != 0.0f)
        return;
    driving = false;
    drivingTimer = 3.0f;
}

void GameControl::Update() {
    // MoveTowards stops exactly at 0 without passing it, which the comparisons with 0.0f in
    // GetInVehicle and GetOutVehicle rely on; a plain subtraction would step past zero and block
    // them.
    drivingTimer = engine::Mathf::MoveTowards(drivingTimer, 0.0f, engine::Time::deltaTime());
    if (InputUtils::ControlMode() == ControlMode::Keyboard) {
        if (InputUtils::Pause.IsDown() && pauser)
            pauser->Pause();
        // The hint also goes when time is all but stopped, by the same 0.01 limit LateUpdate uses
        // to free the cursor. In the other control modes its state is not touched.
        if (hintGarbageTruck)
            hintGarbageTruck->SetActive(playerMonitor && playerMonitor->UsingGarbageTruck() &&
                                        engine::Time::timeScale() >= 0.01f);
    }
    // The check on the maximum keeps the division defined; with a maximum of 0 the bar keeps its
    // last width.
    if (_playerHealth && _playerHealth->maxHealth > 0.0f)
        SetBar(_healthValue.get(), _playerHealth->GetCurrentHealthNumeric() / _playerHealth->maxHealth);
    // Armor and energy go in undivided, unlike health: a value of 1 already fills the bar.
    if (_armor)
        SetBar(_armorValue.get(), _armor->CurrentArmor());
    if (_energyScript)
        SetBar(_engyneValue.get(), _energyScript->GetCurrentEnergy());
}

// Both conditions are needed for a shop: standing in the zone with the HUD up does not count, nor
// does the shop's panel with the player outside. The cursor is thus freed only once the shop's
// screen is really open.
bool GameControl::InShop() const {
    if (!panelsManager)
        return false;
    return (shoppingZone && shoppingZone->IsPlayerIn() &&
            panelsManager->CompareActivePanel(PanelType::GunShop)) ||
           (clothesShoppingZone && clothesShoppingZone->IsPlayerIn() &&
            panelsManager->CompareActivePanel(PanelType::ClothesShop));
}

void GameControl::LateUpdate() {
    if (InputUtils::ControlMode() != ControlMode::Keyboard)
        return;
    if (InShop() || engine::Time::timeScale() < 0.01f)
        InputUtils::UnlockCuros();
    else
        InputUtils::LockCursor();
    // Repeated every frame because other code, such as a panel's update, may switch a listed
    // control on again.
    for (const auto& o : touchControlsToHide)
        if (o)
            o->SetActive(false);
}

}  // namespace game
