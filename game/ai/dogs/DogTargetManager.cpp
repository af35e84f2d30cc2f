/*
 * Holds one current target as a Health reference and a queue of further attackers. Targets enter
 * through SetTarget, from the player's damage event or from a camera cast, and SetTarget
 * subscribes to the target's death and damage events. Hits by the dog itself mark the target as
 * assisted; when it dies, the handler credits the kill, lets the target go and takes the nearest
 * usable one from the queue. SetTarget does nothing while a target is held, so a switch has to go
 * through RemoveTarget, which also undoes the subscriptions.
 */
#include "game/ai/dogs/DogTargetManager.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/dogs/Dog.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

namespace {
// Size of the cast's result buffer; colliders beyond this many are not reported, so they can't be
// chosen.
constexpr size_t MaxHits = 20;

bool IsRiddenType(VehicleType type) {
    return type == VehicleType::Bike || type == VehicleType::Bicycle || type == VehicleType::Gyroboard ||
           type == VehicleType::Skateboard;
}
}  // namespace

DogTargetManager::DogTargetManager(Dog* owner)
    : layerMask(engine::LayerMask::GetMask({"Impact", "Default", "Enemy"})), dog(owner) {
    engine::GameObject* player = dog ? dog->Owner.get() : nullptr;
    playerHealth = player ? player->GetComponent<game::Health>() : nullptr;
    if (playerHealth)
        playerHealth->OnDamage.Add(this, &DogTargetManager::OnPlayerDamage);
}

// Both subscriptions carry this object's pointer, so they must be gone before it is destroyed.
DogTargetManager::~DogTargetManager() {
    RemoveTarget();
    if (playerHealth)
        playerHealth->OnDamage.Remove(this, &DogTargetManager::OnPlayerDamage);
}

engine::GameObject* DogTargetManager::Target() const {
    return TargetHealth ? TargetHealth->gameObject() : nullptr;
}

// Refuses the dog, its owner, anything tagged as a dog and whatever has no health or is dead. A
// vehicle passes only with a driver and a ridden type: an empty bike is refused, and so is a
// driven vehicle of another type.
bool DogTargetManager::IsAttackable(engine::GameObject* object) const {
    if (!object || !dog || object == dog->gameObject() || object == dog->Owner.get() ||
        object->CompareTag(Tags::Dog))
        return false;
    auto* health = object->GetComponent<game::Health>();
    if (!health || health->Dead())
        return false;
    if (auto* vehicle = object->GetComponent<VehicleComponents>())
        return vehicle->driver && IsRiddenType(vehicle->type);
    return true;
}

void DogTargetManager::SetTargetInDirection() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !dog)
        return;
    std::array<engine::RaycastHit, MaxHits> hits;
    engine::Transform* view = camera->transform();
    const int count = engine::Physics::SphereCastNonAlloc(
        view->position(), RAYCAST_RADIUS, view->forward(), hits, MAX_TARET_SELECTION_DISTANCE,
        static_cast<int>(layerMask), engine::QueryTriggerInteraction::Ignore);
    if (count <= 0)
        return;
    std::vector<engine::RaycastHit> hitList(hits.begin(), hits.begin() + count);
    // Walks from the back, so an erase shifts only entries that were already checked.
    for (size_t i = hitList.size(); i-- > 0;) {
        const engine::Collider* collider = hitList[i].collider();
        const bool resolved =
            collider && !WhoIs::Resolve(collider, WhoIs::Masks().BulletImpactResolving()).IsEmpty();
        if (!resolved || !IsAttackable(collider->gameObject()))
            hitList.erase(hitList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (hitList.empty())
        return;
    const engine::Vector3 from = playerHealth ? playerHealth->transform()->position() : dog->Position();
    // Sorts by distance from the player, not from the camera or the dog, and measures to the
    // collider's transform rather than to the hit point.
    std::stable_sort(hitList.begin(), hitList.end(),
                     [&](const engine::RaycastHit& a, const engine::RaycastHit& b) {
                         return engine::Vector3::Distance(from, a.collider()->transform()->position()) <
                                engine::Vector3::Distance(from, b.collider()->transform()->position());
                     });
    engine::GameObject* first = hitList.front().collider()->gameObject();
    // SetTarget would ignore the new object while a target is held. When the same object is picked
    // again it is kept, and with it the dog's assistance.
    if (HasTarget() && Target() != first)
        RemoveTarget();
    SetTarget(first);
}

void DogTargetManager::SetTarget(engine::GameObject* object) {
    if (!object || HasTarget())
        return;
    auto* vehicle = object->GetComponent<VehicleComponents>();
    if (vehicle && vehicle->driver) {
        engine::GameObject* rider = vehicle->driver->gameObject();
        // The rider can carry several driver components; the one matching this vehicle's type is
        // kept for StopTargetDriver. From here on the rider is the target, not the vehicle.
        for (AbstractVehicleDriver* d : rider->GetComponents<AbstractVehicleDriver>())
            if (d->DriverType() == vehicle->type) {
                driver = d;
                break;
            }
        object = rider;
    }
    auto* health = object->GetComponent<game::Health>();
    if (!health || health->Dead())
        return;
    TargetHealth = health;
    health->OnDie.Add(this, &DogTargetManager::OnTargetDie);
    health->OnDamage.Add(this, &DogTargetManager::OnTargetDamage);
}

// A target that leaves without dying takes its assistance with it: only a death the dog took part in
// counts, and the list never fills with people who walked away.
void DogTargetManager::RemoveTarget() {
    if (!TargetHealth)
        return;
    TargetHealth->OnDie.Remove(this, &DogTargetManager::OnTargetDie);
    TargetHealth->OnDamage.Remove(this, &DogTargetManager::OnTargetDamage);
    // Must run before TargetHealth is cleared, since it is compared here. Entries whose health
    // object is gone are swept out too.
    std::erase_if(assistences, [&](const engine::Ref<game::Health>& h) { return !h || h == TargetHealth; });
    TargetHealth = nullptr;
}

void DogTargetManager::Clean() {
    RemoveTarget();
    targetList.clear();
}

void DogTargetManager::ValidateTarget() {
    if (!HasTarget() || !dog || !dog->Owner)
        return;
    // Measured between owner and dog, so a distant target is kept as long as the dog itself stays
    // near.
    if (engine::Vector3::Distance(dog->Owner->transform()->position(), dog->Position()) >=
        MAX_TARGET_REACH_DISTANCE)
        RemoveTarget();
}

void DogTargetManager::StopTargetDriver(bool kickOut) {
    if (!driver)
        return;
    if (kickOut)
        driver->HandleKickOutOffVehicle(true, false);
    else
        driver->Stop();
    // Forgotten after use, so a second call does nothing until SetTarget finds a driver again.
    driver = nullptr;
}

void DogTargetManager::OnPlayerDamage(float, int damageType, engine::GameObject* agressor) {
    if ((damageType != DamageTypes::Punch && damageType != DamageTypes::Shot) || !engine::IsAlive(agressor) ||
        agressor->layer() != AttackerLayer)
        return;
    // While the dog is busy, an attacker other than the current target is queued, once however
    // often he hits. When it is idle he skips the queue and is taken directly below.
    if (HasTarget() && agressor != Target() &&
        std::none_of(targetList.begin(), targetList.end(),
                     [&](const engine::Ref<engine::GameObject>& o) { return o.get() == agressor; }))
        targetList.emplace_back(agressor);
    SetTarget(agressor);
}

void DogTargetManager::OnTargetDamage(float, int, engine::GameObject* agressor) {
    if (!dog || agressor != dog->gameObject() || !TargetHealth)
        return;
    // Many bites still leave one entry, so a death counts as one kill.
    if (std::none_of(assistences.begin(), assistences.end(),
                     [&](const engine::Ref<game::Health>& h) { return h == TargetHealth; }))
        assistences.push_back(TargetHealth);
}

void DogTargetManager::OnTargetDie() {
    // Looked up before RemoveTarget, which would erase the entry and lose the kill.
    const auto assisted = std::find(assistences.begin(), assistences.end(), TargetHealth);
    if (TargetHealth && assisted != assistences.end()) {
        assistences.erase(assisted);
        if (dog)
            dog->RegisterKill();
    }
    RemoveTarget();
    // With an empty queue this passes null, and the dog is left without a target.
    SetTarget(NextTarget());
}

// First prunes entries that are gone, inactive, without health or at zero health, then picks the
// one nearest the dog. The winner stays in the queue and is pruned by a later call once it is
// dead.
engine::GameObject* DogTargetManager::NextTarget() {
    engine::GameObject* best = nullptr;
    float bestDistance = 0.0f;
    for (size_t i = targetList.size(); i-- > 0;) {
        engine::GameObject* o = targetList[i].get();
        game::Health* health = o && o->activeInHierarchy() ? o->GetComponent<game::Health>() : nullptr;
        if (!health || health->GetCurrentHealthNumeric() <= 0.0f) {
            targetList.erase(targetList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
    }
    // The pruning above left only live objects, so the pointers need no check here. With distances
    // 12, 7 and 9 the second is picked; on a tie the earlier entry stays.
    for (const engine::Ref<engine::GameObject>& o : targetList) {
        const float d = engine::Vector3::Distance(o->transform()->position(),
                                                  dog ? dog->Position() : engine::Vector3::zero);
        if (!best || d < bestDistance) {
            best = o.get();
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace game
