// VehicleSensor: the player's car sensor. A trigger on the player that latches the car whose collider,
// tagged "Vehicle" with the car's hub on the same object, stays inside it; other vehicle kinds are ignored.
// The latch holds until a whole physics step passes without such a contact.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/TriggerMonitor.h"

namespace game {

class VehicleComponents;

class VehicleSensor : public engine::MonoBehaviour {
public:
    void FixedUpdate() override { vehicleTrigger.FixedUpdate(); }
    void OnTriggerStay(engine::Collider* other) override;

    // A car is latched.
    bool Triggered() const { return vehicleTrigger.IsTriggered(); }
    // The latched car's hub, or none.
    VehicleComponents* Components() const;

    static void Describe(engine::TypeBuilder<VehicleSensor>& t) { (void)t; }

    // Runtime state
    TriggerMonitor vehicleTrigger;
};

}  // namespace game
