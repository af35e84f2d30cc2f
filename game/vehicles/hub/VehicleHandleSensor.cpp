/*
 * Feeds two latches from one stream of contacts: any tagged handle marks the first, and the target
 * handle marks the second as well. FixedUpdate steps both latches, which is what lets a contact
 * lapse once it is no longer renewed.
 */
#include "game/vehicles/hub/VehicleHandleSensor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/services/Tags.h"

namespace game {

void VehicleHandleSensor::FixedUpdate() {
    handleTrigger.FixedUpdate();
    targetHandleTrigger.FixedUpdate();
}

void VehicleHandleSensor::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag(Tags::HandleTrigger))
        return;
    handleTrigger.MarkTrigger(other);
    if (targetHandle && other->transform() == targetHandle.get())
        targetHandleTrigger.MarkTrigger(other);
}

void VehicleHandleSensor::SetTargetHandle(engine::Transform* handle) {
    targetHandle = handle;
    // Without this, the old target's contact could still be reported for the new one.
    targetHandleTrigger.MarkTriggerExit();
}

engine::Collider* VehicleHandleSensor::GetTrigger() const {
    return dynamic_cast<engine::Collider*>(handleTrigger.GetTrigger());
}

engine::Collider* VehicleHandleSensor::GetTargetTrigger() const {
    return dynamic_cast<engine::Collider*>(targetHandleTrigger.GetTrigger());
}

}  // namespace game
