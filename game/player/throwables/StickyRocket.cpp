/*
 * Finds a spot on a target along a ray, fixes a rocket there and later drives the target with it.
 * CanStickRocket and TryStickRocket share GetTargetCollider, so the preview and the real rocket
 * agree on the spot. TryStickRocket creates the copy and calls Init, which stores the target;
 * Launch then starts the thrust that FixedUpdate applies at each physics step. The search uses
 * static buffers, so it must not be entered again while it is running.
 */
#include "game/player/throwables/StickyRocket.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Tags.h"
#include "game/player/projectiles/Damage.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/ragdoll/RagdollInteractor.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

std::vector<BodyPart> StickyRocket::tempBodyParts;
std::array<engine::RaycastHit, 100> StickyRocket::raycastHits;

using CustomUnityExtensions::GetComponentInParents;

void StickyRocket::Describe(engine::TypeBuilder<StickyRocket>& t) {
    engine::Field(t, "thrustForceOnHumans", &StickyRocket::thrustForceOnHumans);
    engine::Field(t, "thrustForceOnCars", &StickyRocket::thrustForceOnCars);
}

// Tanks count as cars here. Null gives false, so callers can pass the result of a failed lookup.
bool StickyRocket::IsCar(const VehicleComponents* vehicle) {
    return vehicle && (vehicle->type == VehicleType::Car || vehicle->type == VehicleType::Tank);
}

// On foot, the person is found upwards from the object hit. On a vehicle that is not a car the
// driver is taken instead, even if the ray met the vehicle itself; without a driver the result is
// null.
RagdollHelper* StickyRocket::GetRagdollHelper(VehicleComponents* vehicle, engine::Transform* hit) {
    if (!vehicle || IsCar(vehicle))
        return GetComponentInParents<RagdollHelper>(hit ? hit->gameObject() : nullptr);
    return vehicle->driver ? vehicle->driver->GetComponent<RagdollHelper>() : nullptr;
}

// Turns the surface normal 30% of the way towards straight down. On an upright wall the angle is
// 90 degrees, so the result points out of the wall and 27 degrees below the horizontal; the
// thrust, being its opposite, pushes into the target and upwards.
engine::Vector3 StickyRocket::AdjustDirection(const engine::Vector3& normal) {
    return engine::Vector3::Slerp(normal, engine::Vector3::down, 0.3f);
}

// Succeeds on a car at once, and on a person only if a body part is found. On false, info may
// already be partly filled, so it is to be used only after true.
bool StickyRocket::GetTargetCollider(const engine::Ray& ray, float maxDistance, TargetColliderInfo& info) {
    info = {};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, maxDistance, engine::Physics::AllLayers))
        return false;
    engine::Collider* collider = hit.collider();
    auto* vehicle = GetComponentInParents<VehicleComponents>(collider->gameObject());
    info.isCar = IsCar(vehicle);
    info.hit = hit;
    info.vehicleComponents = vehicle;
    if (info.isCar)
        return true;
    RagdollHelper* ragdoll = GetRagdollHelper(vehicle, collider->transform());
    info.ragdollHelper = ragdoll;
    if (!ragdoll || ragdoll->CompareTag(Tags::Player))
        return false;
    if (collider->CompareTag(Tags::RagdollPart))
        return true;
    // The character's outer collider was hit: look for the body part behind it.
    tempBodyParts.clear();
    // Disabled limb colliders are invisible to a ray, so they are switched on for a single cast.
    // Only those that were off are remembered, so the loop after the cast leaves the others as
    // they were.
    for (const BodyPart& part : ragdoll->BodyParts())
        if (part.collider && !part.collider->enabled()) {
            part.collider->SetEnabled(true);
            tempBodyParts.push_back(part);
        }
    // The Default layer, and the layer the character's own limbs are on (the people's limbs are on their
    // body's layer here, so Default alone would never find them).
    const int layers = (1 << 0) | (1 << ragdoll->gameObject()->layer());
    const int count =
        engine::Physics::RaycastNonAlloc(hit.point(), ray.direction, raycastHits, BodyPartReach, layers);
    for (const BodyPart& part : tempBodyParts)
        part.collider->SetEnabled(false);
    tempBodyParts.clear();
    // The outer collider the cast starts on is not what lies behind it.
    const engine::RaycastHit* nearest = nullptr;
    // The nearest hit is picked by comparing distances, so the order of the results does not
    // matter; only the first count entries belong to this cast, the rest are left from earlier
    // ones.
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& h = raycastHits[static_cast<size_t>(i)];
        if (h.collider() && h.collider() != collider && (!nearest || h.distance() < nearest->distance()))
            nearest = &h;
    }
    if (!nearest)
        return false;
    info.hit = *nearest;
    // Whatever lies nearest decides: another object in front of the limb makes the search fail.
    return nearest->collider()->CompareTag(Tags::RagdollPart);
}

bool StickyRocket::CanStickRocket(const engine::Ray& ray, float maxDistance, engine::Vector3& point,
                                  engine::Vector3& direction) {
    TargetColliderInfo info;
    if (!GetTargetCollider(ray, maxDistance, info)) {
        point = engine::Vector3::zero;
        direction = engine::Vector3::zero;
        return false;
    }
    point = info.hit.point();
    direction = AdjustDirection(info.hit.normal());
    return true;
}

StickyRocket* StickyRocket::TryStickRocket(const engine::Ray& ray, float maxDistance,
                                           const engine::GameObject* prefab) {
    TargetColliderInfo info;
    if (!prefab || !GetTargetCollider(ray, maxDistance, info))
        return nullptr;
    engine::Collider* collider = info.hit.collider();
    auto* body = GetComponentInParents<engine::Rigidbody>(collider->gameObject());
    // A kinematic body would not answer to forces, so it is refused. Ragdoll parts are exempt,
    // because Launch turns the ragdoll on before the thrust begins. Both checks come before
    // Instantiate, so a refusal here creates no object.
    if (!body || (!collider->CompareTag(Tags::RagdollPart) && body->isKinematic()))
        return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab);
    auto* rocket = copy ? copy->GetComponent<StickyRocket>() : nullptr;
    if (!rocket)
        return nullptr;
    rocket->Init(collider->transform(), body, info);
    return rocket;
}

// Attaches the rocket but leaves it idle: its Damage stays off until Launch. The parent is set
// first and the world position and rotation afterwards, so the rocket sits on the hit point and
// then moves with the target.
void StickyRocket::Init(engine::Transform* parent, engine::Rigidbody* body, const TargetColliderInfo& info) {
    if (auto* damage = GetComponent<Damage>())
        damage->SetEnabled(false);
    isAttachedToCar = info.isCar;
    ragdollHelper = info.ragdollHelper;
    vehicleComponents = info.vehicleComponents;
    force = isAttachedToCar ? thrustForceOnCars : thrustForceOnHumans;
    targetRigidbody = body;
    transform()->SetParent(parent, true);
    transform()->SetPosition(info.hit.point());
    transform()->SetRotation(engine::Quaternion::LookRotation(AdjustDirection(info.hit.normal())));
    thrustDirection = engine::Vector3::up;
}

void StickyRocket::Launch() {
    if (launched)
        return;
    if (auto* audio = GetComponent<engine::AudioSource>())
        audio->Play();
    if (auto* particles = GetComponentInChildren<engine::ParticleSystem>(true))
        particles->Play();
    if (targetRigidbody)
        targetRigidbody->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    launched = true;
    // Backdating by 0.2 s leaves 0.3 s of the 0.5 s lift for a rocket that never points up:
    // launched at 10.0, it lifts until 10.3.
    lastThrustUpwardsTime = engine::Time::time() - 0.2f;
    EnableTargetRagdoll();
    if (ragdollHelper)
        if (auto* audio = ragdollHelper->GetComponent<engine::AudioSource>(); audio && !audio->isPlaying())
            audio->Play();
    if (auto* damage = GetComponent<Damage>())
        damage->SetEnabled(true);
}

// Cars keep their driver. For a rider, ragdollHelper is the driver's own, so he goes limp first
// and is then thrown off the vehicle.
void StickyRocket::EnableTargetRagdoll() {
    if (isAttachedToCar)
        return;
    if (ragdollHelper) {
        if (!ragdollHelper->Ragdolled())
            ragdollHelper->SetRagdolled(true);
        if (auto* interactor = ragdollHelper->GetComponent<RagdollInteractor>())
            interactor->standUpBlocked = true;
    }
    if (vehicleComponents)
        vehicleComponents->KickOffCurrentDriver(false, false);
}

void StickyRocket::FixedUpdate() {
    if (!launched || !targetRigidbody)
        return;
    const engine::Vector3 at = transform()->position();
    // The rocket's forward points away from the surface, so the thrust is its opposite. It is read
    // anew at each step because the rocket turns with its target.
    thrustDirection = -transform()->forward();
    targetRigidbody->AddForceAtPosition(thrustDirection * force, at);
    const float now = engine::Time::time();
    // While the thrust points level or up, the lift window is renewed at each step; once it tips
    // down, the window runs out 0.5 s later.
    if (thrustDirection.y >= 0.0f)
        lastThrustUpwardsTime = now;
    // The lift comes on top of the thrust and is as strong: with the default values, a car gets
    // 3000 along the rocket and 3000 straight up.
    if (targetRigidbody->velocity().y < LiftSpeedLimit && now < lastThrustUpwardsTime + LiftTime)
        targetRigidbody->AddForceAtPosition(engine::Vector3::up * force, at);
}

// The rocket is a child of its target, so deactivating the target disables it too; destroying it
// here keeps it from reappearing when the target is activated again.
void StickyRocket::OnDisable() {
    engine::Object::Destroy(gameObject());
}

}  // namespace game
