/*
 * Turns a trigger touch by a grounded wheel into a dent, using the wheel collider that Awake
 * stored.
 */
#include "game/vehicles/damage/WheelColliderCollision.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/deform/DeformablePart.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"

namespace game {

void WheelColliderCollision::Describe(engine::TypeBuilder<WheelColliderCollision>& t) {
    engine::Field(t, "force", &WheelColliderCollision::force);
}

// The reference stays empty on an object without a wheel collider, and OnTriggerEnter then ignores
// its touches.
void WheelColliderCollision::Awake() {
    wheelCollider = GetComponent<engine::WheelCollider>();
}

void WheelColliderCollision::OnTriggerEnter(engine::Collider* other) {
    if (!other || !wheelCollider || !wheelCollider->isGrounded())
        return;
    auto* part = other->GetComponent<engine::DeformablePart>();
    if (!part)
        return;
    lastPart = part;
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 toward = other->transform()->position() - from;
    // Triggers are passed over: a dent belongs on the part's surface, not on a handle's zone in front of it.
    engine::RaycastHit hit;
    // The ray aims at the other object's origin but stops at the first surface. With the origin 8
    // m away and the surface at 3 m it still hits; with nothing inside 5 m there is no dent.
    if (engine::Physics::Raycast(from, toward.normalized(), hit, RayLength,
                                 engine::Physics::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore))
        part->DeformAt(hit.point(), engine::Vector3::down * force);
}

}  // namespace game
