// GarageInterior: the trigger inside a garage. It latches one vehicle at a time (the first one tracked)
// and the player, while they stay in it.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/TriggerMonitor.h"

namespace game {

class VehiclePrefabId;

class GarageInterior : public engine::MonoBehaviour {
public:
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider* other) override;

    // The identity of the latched vehicle, or none.
    VehiclePrefabId* GetVehiclePrefabId() const;
    bool IsPlayerIn() const { return playerTrigger.IsTriggered(); }

    static void Describe(engine::TypeBuilder<GarageInterior>&) {}

    // Runtime state
    TriggerMonitor vehicleTrigger;
    TriggerMonitor playerTrigger;
};

}  // namespace game
