/*
 * Each physics step this passes the vehicle's mode on to the turret and the cannon, which Awake
 * finds among the children. It does nothing unless both of them and the mode handler were found.
 */
#include "game/traffic/jobs/PlayerFiretruckControl.h"

#include "game/core/input/InputUtils.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/jobs/FiretruckCannon.h"
#include "game/traffic/jobs/FiretruckTowerControl.h"

namespace game {

void PlayerFiretruckControl::Awake() {
    using CustomUnityExtensions::GetComponentInChildrenSafe;
    vehicleModesHandler = CustomUnityExtensions::GetComponentSafe<VehicleModesHandler>(gameObject());
    towerControl = GetComponentInChildrenSafe<Firetruck::TankTowerControl>(gameObject(), true);
    cannon = GetComponentInChildrenSafe<Firetruck::Cannon>(gameObject(), true);
}

void PlayerFiretruckControl::FixedUpdate() {
    if (!towerControl || !cannon || !vehicleModesHandler)
        return;
    if (vehicleModesHandler->mode == VehicleMode::Player) {
        towerControl->SetState(Firetruck::TowerState::PlayerControl);
        cannon->Control(InputUtils::WaterShoot.IsPressed());
    } else if (towerControl->State() == Firetruck::TowerState::PlayerControl) {
        // Leaving PlayerControl makes this branch run once per handover, so a state set by other
        // code, such as Target, is not overwritten on later steps.
        towerControl->SetState(Firetruck::TowerState::Home);
        cannon->Clear();
    }
}

}  // namespace game
