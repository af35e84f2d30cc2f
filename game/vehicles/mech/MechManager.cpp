/*
 * Passes the mech between parked and driven: Owner marks it as occupied, the controller switches
 * the engine sound, and the cabin's mode decides whether it follows the player's aim.
 */
#include "game/vehicles/mech/MechManager.h"

#include "game/vehicles/mech/MechCabinRotator.h"
#include "game/vehicles/mech/MechController.h"

namespace game {

void MechManager::Awake() {
    controller = GetComponent<MechController>();
    cabin = GetComponentInChildren<MechCabinRotator>();
}

void MechManager::Activate(engine::GameObject* owner) {
    if (!owner)
        return;
    // Saved before the scale goes to zero, for ExitVehicle to restore.
    driverScale = owner->transform()->localScale();
    owner->transform()->SetLocalScale(engine::Vector3::zero);
    if (controller)
        controller->SetIsActive(true);
    Owner = owner;
    if (cabin)
        cabin->Type = MechCabinRotator::ControlType::PlayerControl;
}

void MechManager::Deactivate() {
    if (!Owner)
        return;
    // Works on Owner, so it has to run before Owner is cleared.
    ExitVehicle();
    if (controller)
        controller->SetIsActive(false);
    Owner = nullptr;
    if (cabin)
        cabin->Type = MechCabinRotator::ControlType::Stay;
}

void MechManager::ExitVehicle() {
    if (Owner)
        Owner->transform()->SetLocalScale(driverScale);
}

}  // namespace game
