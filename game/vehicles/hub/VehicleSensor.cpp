/*
 * Filters trigger contacts down to cars and feeds them to the trigger monitor, which holds the
 * latch that Components reads back.
 */
#include "game/vehicles/hub/VehicleSensor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void VehicleSensor::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag(Tags::Vehicle))
        return;
    auto* components = other->GetComponent<VehicleComponents>();
    if (components && components->type == VehicleType::Car)
        vehicleTrigger.MarkTrigger(components);
}

VehicleComponents* VehicleSensor::Components() const {
    // A null trigger passes through the cast as null, so an empty latch needs no test of its own.
    return dynamic_cast<VehicleComponents*>(vehicleTrigger.GetTrigger());
}

}  // namespace game
