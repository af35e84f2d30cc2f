/*
 * Watches collisions while someone is riding and compares the horizontal impulse with two limits.
 * On a crash it kicks the driver off and gives his ragdoll the velocity saved in the last physics
 * step.
 */
#include "game/vehicles/motorbike/MotorbikeCrasher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Tags.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void MotorbikeCrasher::Describe(engine::TypeBuilder<MotorbikeCrasher>& t) {
    engine::Field(t, "commonCrashImpulse", &MotorbikeCrasher::commonCrashImpulse);
    engine::Field(t, "vehicleCrashImpulse", &MotorbikeCrasher::vehicleCrashImpulse);
}

void MotorbikeCrasher::Awake() {
    components = CustomUnityExtensions::GetComponentSafe<VehicleComponents>(gameObject());
    body = CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(gameObject());
}

void MotorbikeCrasher::FixedUpdate() {
    // Saved beforehand because the collision has already changed the body's velocity when
    // OnCollisionEnter runs.
    if (body)
        lastVelocity = body->velocity();
}

void MotorbikeCrasher::OnCollisionEnter(const engine::Collision& collision) {
    if (!components || !components->driver)
        return;
    engine::Vector3 impulse = collision.impulse();
    // The vertical part is dropped, so a hard landing alone doesn't throw the rider.
    impulse.y = 0.0f;
    const float length = transform()->InverseTransformDirection(impulse).magnitude();
    const engine::GameObject* other = collision.gameObject();
    const bool byVehicle = other && other->CompareTag(Tags::Vehicle);
    // With the defaults, 4500 throws the rider when a vehicle hit him but not when a wall did.
    if (!(length > commonCrashImpulse || (byVehicle && length > vehicleCrashImpulse)))
        return;
    // Fetched before the kick-off, after which components->driver may no longer be this rider.
    RagdollHelper* ragdoll = components->driver->GetComponent<RagdollHelper>();
    // A crash: the rider blames nobody for taking his bike.
    components->KickOffCurrentDriver(false, false, false);
    if (ragdoll)
        ragdoll->SetRagdollVelocity(lastVelocity);
}

}  // namespace game
