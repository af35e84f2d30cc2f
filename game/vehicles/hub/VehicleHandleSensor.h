// VehicleHandleSensor: the vehicle handles a character touches. Its trigger-stay contacts with colliders
// tagged "HandleTrigger" latch the last handle touched, and separately the contact with one target handle
// that the AI, the passenger objective or the player's navigator aims at. Each latch holds until a whole
// physics step passes without that contact.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/services/TriggerMonitor.h"

namespace engine {
class Collider;
}

namespace game {

class VehicleHandleSensor : public engine::MonoBehaviour {
public:
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider* other) override;

    // Aims the sensor at one handle and forgets any contact with the previous target.
    void SetTargetHandle(engine::Transform* handle);
    engine::Transform* GetTargetHandle() const { return targetHandle.get(); }

    engine::Collider* GetTrigger() const;
    engine::Collider* GetTargetTrigger() const;
    bool Triggered() const { return handleTrigger.IsTriggered(); }
    bool TargetTriggered() const { return targetHandleTrigger.IsTriggered(); }

    static void Describe(engine::TypeBuilder<VehicleHandleSensor>&) {}

private:
    // Runtime state
    TriggerMonitor handleTrigger;
    TriggerMonitor targetHandleTrigger;
    engine::Ref<engine::Transform> targetHandle;
};

}  // namespace game
