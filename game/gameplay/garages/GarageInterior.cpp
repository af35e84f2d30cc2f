/*
 * Sorts the colliders staying in the garage into two latches, one for the player and one for a
 * vehicle, both advanced on the fixed step.
 */
#include "game/gameplay/garages/GarageInterior.h"

#include "engine/core/GameObject.h"
#include "game/core/health/WhoIs.h"
#include "game/vehicles/hub/VehiclePrefabId.h"

namespace game {

void GarageInterior::FixedUpdate() {
    vehicleTrigger.FixedUpdate();
    playerTrigger.FixedUpdate();
}

void GarageInterior::OnTriggerStay(engine::Collider* other) {
    const WhoIsResult who = WhoIs::Resolve(other, WhoIs::Masks().GarageInterior());
    if (who.IsEmpty())
        return;
    if (who.Compare(WhoIs::Entities().Player)) {
        playerTrigger.MarkTrigger(who.transform.get());
        return;
    }
    auto* id = who.gameObject->GetComponent<VehiclePrefabId>();
    // While vehicle A is latched, contacts of A renew it and those of vehicle B are passed over,
    // so B can be taken once A's latch has ended.
    if (!vehicleTrigger.IsTriggered()) {
        if (id)
            vehicleTrigger.MarkTrigger(id);
    } else if (id && vehicleTrigger.GetTrigger() == id) {
        vehicleTrigger.MarkTrigger(id);
    }
}

VehiclePrefabId* GarageInterior::GetVehiclePrefabId() const {
    return dynamic_cast<VehiclePrefabId*>(vehicleTrigger.GetTrigger());
}

}  // namespace game
