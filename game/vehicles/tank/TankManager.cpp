/*
 * Switches a tank between driven and parked. Awake finds the track controller and the turret, and
 * must run before Activate can enable them. Activate and Deactivate set Active, which the input,
 * sound and weapon components poll, and pass the change on to the drive and the turret.
 */
#include "game/vehicles/tank/TankManager.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/vehicles/tank/TankController.h"
#include "game/vehicles/tank/TankTowerState.h"

namespace game {

void TankManager::Describe(engine::TypeBuilder<TankManager>& t) {
    engine::Field(t, "HasMinigun", &TankManager::HasMinigun);
    engine::Field(t, "HasRockets", &TankManager::HasRockets);
    engine::Field(t, "HasTires", &TankManager::HasTires);
}

void TankManager::Awake() {
    if (!HasTires)
        tankController = GetComponent<TankController>();
    // ITankTowerControl is not a component type, so every component is tested by cast. The first
    // match is kept as a component reference, which Tower() casts back.
    for (engine::Component* c : GetComponentsInChildren<engine::Component>(true))
        if (dynamic_cast<ITankTowerControl*>(c)) {
            towerControl = c;
            break;
        }
    if (!towerControl)
        engine::Debug::LogErrorFormat("The turret control was not found among the children of '{0}'.",
                                      gameObject()->name());
}

ITankTowerControl* TankManager::Tower() const {
    return dynamic_cast<ITankTowerControl*>(towerControl.get());
}

void TankManager::Activate() {
    Active = true;
    if (HasTires) {
        if (auto* modes = GetComponent<VehicleModesHandler>())
            modes->SetMode(VehicleMode::Player);
    } else if (tankController) {
        tankController->SetEnabled(true);
    }
    if (ITankTowerControl* tower = Tower())
        tower->SetState(TankTowerState::PlayerControl);
}

// On a tank with tyres only Active and the turret change here; the mode chosen by Activate is left
// as it is.
void TankManager::Deactivate() {
    Active = false;
    if (!HasTires && tankController)
        tankController->SetEnabled(false);
    if (ITankTowerControl* tower = Tower())
        tower->SetState(TankTowerState::Stay);
}

}  // namespace game
