/*
 * Decides when a hit is hard enough to part a street vehicle from its rider. FixedUpdate keeps
 * lastVelocity current, OnCollisionEnter judges contacts by one set of rules in AI mode and
 * another in the remaining modes, and OnDamage reacts to large damage reported by Health. Crashes
 * from collisions go through KickOffRider and then turn the vehicle loose through the modes
 * helper. OnDamage does its own kick-off, because the rider must also receive the damage.
 */
#include "game/vehicles/street/StreetVehicleCrasher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/modules/GlideController.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;
using engine::Mathf;
using engine::Vector3;

void StreetVehicleCrasher::Describe(engine::TypeBuilder<StreetVehicleCrasher>& t) {
    engine::Field(t, "minImpulseMultiplier", &StreetVehicleCrasher::minImpulseMultiplier);
}

void StreetVehicleCrasher::Awake() {
    engine::GameObject* o = gameObject();
    components = GetComponentSafe<VehicleComponents>(o);
    modesHelper = GetComponentSafe<StreetVehicleModesHelper>(o);
    agent = GetComponentSafe<engine::NavMeshAgent>(o);
    body = GetComponentSafe<engine::Rigidbody>(o);
    health = GetComponentSafe<Health>(o);
    if (health)
        health->OnDamage.Add(this, &StreetVehicleCrasher::OnDamage);
}

// Undoes the subscription made in Awake, so that a Health outliving this component does not call
// into a destroyed object.
void StreetVehicleCrasher::OnDestroy() {
    if (health)
        health->OnDamage.Remove(this, &StreetVehicleCrasher::OnDamage);
}

GlideController* StreetVehicleCrasher::PlayerGlide() {
    // Looked up at first use: parked vehicles are made before the player.
    if (!playerGlide)
        if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
            playerGlide = player->GetComponent<GlideController>();
    return playerGlide.get();
}

// In AI mode the agent moves the vehicle while the body is pinned, so the agent's velocity is the
// meaningful one. Without an agent, or in another mode, the body's is taken.
void StreetVehicleCrasher::FixedUpdate() {
    const bool ai = modesHelper && modesHelper->Mode() == StreetVehicleMode::AI;
    if (ai && agent)
        lastVelocity = agent->velocity();
    else if (body)
        lastVelocity = body->velocity();
}

bool StreetVehicleCrasher::KickOffRider(const Vector3& velocity) {
    if (!components || !components->driver)
        return false;
    // The ragdoll is fetched before the kick-off, while the driver reference is still known to be
    // set.
    RagdollHelper* ragdoll = components->driver->GetComponent<RagdollHelper>();
    // A crash: the rider blames nobody for taking his vehicle.
    components->KickOffCurrentDriver(false, false, false);
    if (ragdoll)
        ragdoll->SetRagdollVelocity(velocity);
    if (body)
        body->SetVelocity(velocity);
    OnCrash.Raise();
    return true;
}

void StreetVehicleCrasher::Crash() {
    KickOffRider(lastVelocity);
    if (modesHelper)
        modesHelper->SetFreeState();
}

void StreetVehicleCrasher::OnCollisionEnter(const engine::Collision& collision) {
    if (!enabled() || preventCrashTimer.InProgress() || !modesHelper)
        return;
    engine::GameObject* other = collision.gameObject();
    const bool byVehicle = other && other->CompareTag(Tags::Vehicle);
    if (modesHelper->Mode() == StreetVehicleMode::AI) {
        if (byVehicle) {
            const Vector3 otherVelocity =
                collision.rigidbody() ? collision.rigidbody()->velocity() : Vector3::zero;
            const Vector3 mine = agent ? agent->velocity() : lastVelocity;
            // The factor 3.6 turns m/s into km/h: a relative speed of 2 m/s is 7.2 and throws the
            // rider, 1.9 m/s is 6.84 and does not.
            if ((mine - otherVelocity).magnitude() * 3.6f > AICrashSpeedKmh)
                Crash();
        } else if (WhoIs::CompareCollision(collision, WhoIs::Entities().Player)) {
            GlideController* glide = PlayerGlide();
            if (glide && glide->Crashable()) {
                const engine::Rigidbody* playerBody = glide->GetComponent<engine::Rigidbody>();
                // Rider and vehicle get the mean of both velocities: (4, 0, 0) and (0, 0, 8) give
                // (2, 0, 4). That is why Crash, which uses lastVelocity alone, is not called here.
                const Vector3 velocity =
                    Vector3::Lerp(lastVelocity, playerBody ? playerBody->velocity() : Vector3::zero, 0.5f);
                KickOffRider(velocity);
                modesHelper->SetFreeState();
            }
        }
        return;
    }
    Vector3 local = transform()->InverseTransformDirection(collision.impulse());
    // The part along the vehicle's own up axis is dropped, so a hard landing on the wheels does
    // not count as a crash.
    local.y = 0.0f;
    const float impulse = local.magnitude();
    const float tilt = Vector3::Angle(transform()->up(), Vector3::up);
    // With a multiplier of 0.5 and a tilt of 65 degrees, k is 0.75, which lowers the thresholds
    // from 800 to 600 and, for vehicles, from 600 to 450.
    const float k = Mathf::Lerp(1.0f, minImpulseMultiplier, tilt / FullTilt);
    if (impulse > CrashImpulse * k || (byVehicle && impulse > VehicleCrashImpulse * k))
        Crash();
}

// Damage of exactly CriticalDamage is still ignored. Above it, a seated rider is thrown, and the
// body is pushed whether or not somebody sat on it.
void StreetVehicleCrasher::OnDamage(float damage, int damageType, engine::GameObject* aggressor) {
    if (damage <= CriticalDamage)
        return;
    // The push points away from the player. It stays straight up when this object is itself tagged
    // as the player, when no player is found, or when both positions coincide and no direction
    // exists.
    Vector3 push = Vector3::up;
    if (!gameObject()->CompareTag(Tags::Player))
        if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false)) {
            const Vector3 away = transform()->position() - player->transform()->position();
            if (away.sqrMagnitude() > 0.0f)
                push = away.normalized();
        }
    if (components && components->driver) {
        engine::GameObject* rider = components->driver->gameObject();
        Health* riderHealth = rider->GetComponent<Health>();
        RagdollHelper* ragdoll = rider->GetComponent<RagdollHelper>();
        // The damage passed on below tells him who hurt him.
        components->KickOffCurrentDriver(false, false, false);
        if (riderHealth)
            riderHealth->ApplyDamage(damage, damageType, aggressor);
        if (ragdoll)
            ragdoll->SetRagdollVelocity(push * 15.0f);
        OnCrash.Raise();
    }
    if (body)
        body->AddForce(push * 50.0f, engine::ForceMode::Impulse);
}

}  // namespace game
