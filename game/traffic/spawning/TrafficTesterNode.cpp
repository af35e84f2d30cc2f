#include "game/traffic/spawning/TrafficTesterNode.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void TrafficTesterNode::Describe(engine::TypeBuilder<TrafficTesterNode>& t) {
    engine::Field(t, "layerMask", &TrafficTesterNode::layerMask);
}

void TrafficTesterNode::ResetStates() {
    hitObstacle = false;
    hitVehicle = false;
    hitMovingVehicle = false;
    checkedTransforms.clear();
}

void TrafficTesterNode::FakeMovingVehicleHit() {
    hitObstacle = true;
    hitVehicle = true;
    hitMovingVehicle = true;
    gameObject()->SetActive(false);
}

void TrafficTesterNode::OnTriggerEnter(engine::Collider* other) {
    if (hitMovingVehicle || !other)
        return;
    if ((layerMask & (1 << other->gameObject()->layer())) == 0)
        return;
    hitObstacle = true;
    const WhoIsResult vehicle = WhoIs::Resolve(other, WhoIs::Entities().Vehicle, &checkedTransforms);
    if (vehicle.IsEmpty())
        return;
    hitVehicle = true;
    engine::Rigidbody* body = vehicle.gameObject->GetComponent<engine::Rigidbody>();
    if (!body)
        body = other->attachedRigidbody();
    if (body && body->velocity().magnitude() > MovingVehicleTreshold) {
        hitMovingVehicle = true;
        gameObject()->SetActive(false);
    }
}

}  // namespace game
