// TankManager: the seat switch of a tank that the player drives. Activation hands the tank to the player
// (a tracked tank's TankController runs, a tank on tyres takes the player's control mode) and the turret
// follows his aim point; deactivation stops the tracks and holds the turret still. The tank panel reads
// which weapons it carries.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/vehicles/hub/IVehicleManager.h"

namespace game {

class ITankTowerControl;
class TankController;

class TankManager : public engine::MonoBehaviour, public IVehicleManager {
public:
    bool HasMinigun = false;
    bool HasRockets = false;
    // Drives on tyres (a car controller) instead of tracks.
    bool HasTires = false;

    // Runtime state
    bool Active = false;
    engine::Ref<engine::GameObject> Owner;

    void Activate();
    void Deactivate();
    TankController* Controller() const { return tankController.get(); }
    ITankTowerControl* Tower() const;

    VehicleType ManagedVehicleType() const override { return VehicleType::Tank; }
    bool ManagerActive() const override { return Active; }

    void Awake() override;

    static void Describe(engine::TypeBuilder<TankManager>& t);

private:
    engine::Ref<TankController> tankController;
    engine::Ref<engine::Component> towerControl;  // the ITankTowerControl, held by its component
};

}  // namespace game
