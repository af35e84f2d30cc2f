// MechManager: the seat switch of a mech the player drives. Activation shrinks the pilot away into the
// cabin, wakes the mech and gives the cabin to the player's aim; deactivation (and a throw-out, through
// ExitVehicle) gives the pilot his size back.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/hub/IVehicleManager.h"

namespace game {

class MechCabinRotator;
class MechController;

class MechManager : public engine::MonoBehaviour, public IVehicleManager {
public:
    // Runtime state
    engine::Ref<engine::GameObject> Owner;

    bool IsActive() const { return Owner != nullptr; }
    void Activate(engine::GameObject* owner);
    void Deactivate();
    // Gives the pilot back his size.
    void ExitVehicle();
    MechController* Controller() const { return controller.get(); }

    VehicleType ManagedVehicleType() const override { return VehicleType::Mech; }
    bool ManagerActive() const override { return IsActive(); }

    void Awake() override;

    static void Describe(engine::TypeBuilder<MechManager>&) {}

private:
    engine::Ref<MechController> controller;
    engine::Ref<MechCabinRotator> cabin;
    engine::Vector3 driverScale = engine::Vector3::one;
};

}  // namespace game
