/*
 * Copies TankManager's Active flag to the water turret and its cannon on each physics step, and
 * does nothing if one of the three is absent.
 */
#include "game/vehicles/tank/PlayerTankTowerControl.h"

#include "game/core/input/InputUtils.h"
#include "game/traffic/jobs/FiretruckCannon.h"
#include "game/traffic/jobs/FiretruckTowerControl.h"
#include "game/vehicles/tank/TankManager.h"

namespace game {

void PlayerTankTowerControl::Awake() {
    tankManager = GetComponent<TankManager>();
    towerControl = GetComponentInChildren<Firetruck::TankTowerControl>(true);
    cannon = GetComponentInChildren<Firetruck::Cannon>(true);
}

void PlayerTankTowerControl::FixedUpdate() {
    if (!tankManager || !towerControl || !cannon)
        return;
    if (tankManager->Active) {
        towerControl->SetState(Firetruck::TowerState::PlayerControl);
        cannon->Control(InputUtils::TankMinigun.IsPressed());
    } else if (towerControl->State() == Firetruck::TowerState::PlayerControl) {
        // Leaving PlayerControl makes this branch false on the next step, so the release happens
        // once and a state set by other code is not overwritten.
        towerControl->SetState(Firetruck::TowerState::Stay);
        cannon->Clear();
    }
}

}  // namespace game
