/*
 * Explode takes one snapshot of the Health owners in range; Update then widens currentRadius each
 * frame and passes every target the front has reached to Process. A target leaves the list just
 * before it is processed, so one blast hits it at most once. Whatever enters the area after the
 * snapshot is not hit.
 */
#include "game/player/powers/ProgressiveExplosion.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/props/BreakableItemInstantiate.h"

namespace game {

namespace {
// Bounds the work of one blast: colliders past the first 256 in the returned list are dropped.
constexpr size_t MaxColliders = 256;
}  // namespace

void ProgressiveExplosion::Describe(engine::TypeBuilder<ProgressiveExplosion>& t) {
    engine::Field(t, "Radius", &ProgressiveExplosion::Radius);
    engine::Field(t, "Speed", &ProgressiveExplosion::Speed);
    engine::Field(t, "Force", &ProgressiveExplosion::Force);
    engine::Field(t, "Damage", &ProgressiveExplosion::Damage);
    engine::Field(t, "VerticalOffset", &ProgressiveExplosion::VerticalOffset);
    engine::Field(t, "MinDistanceScaleRatio", &ProgressiveExplosion::MinDistanceScaleRatio);
    engine::Field(t, "HumanMassMod", &ProgressiveExplosion::HumanMassMod);
    engine::Field(t, "VehicleMassMod", &ProgressiveExplosion::VehicleMassMod);
    engine::Field(t, "BreakableObjMassMod", &ProgressiveExplosion::BreakableObjMassMod);
}

// A call during a running blast restarts it: the radius returns to 0 and the targets not yet
// reached are replaced by a new search.
void ProgressiveExplosion::Explode(const engine::Vector3& position, engine::GameObject* source) {
    origin = position;
    isRunning = true;
    owner = source;
    currentRadius = 0.0f;
    // Set before FindTargets, which only raises it.
    maxRadius = Radius;
    FindTargets();
}

void ProgressiveExplosion::FindTargets() {
    targets.clear();
    usedTransforms.clear();
    std::vector<engine::Collider*> colliders = engine::Physics::OverlapSphere(origin, Radius);
    if (colliders.size() > MaxColliders)
        colliders.resize(MaxColliders);
    for (engine::Collider* c : colliders) {
        if (!c || c->gameObject() == owner.get())
            continue;
        WhoIsResult who = WhoIs::Resolve(c, WhoIs::Masks().BulletImpactResolving(), &usedTransforms);
        if (who.IsEmpty())
            continue;
        auto* health = who.gameObject->GetComponent<Health>();
        // Several colliders can lead to one Health, and a second entry would damage it twice.
        if (!health || std::any_of(targets.begin(), targets.end(),
                                   [&](const engine::Ref<Health>& h) { return h.get() == health; }))
            continue;
        targets.emplace_back(health);
        // A collider can touch the sphere while its entity's position lies farther out. With
        // Radius 3 and a position 4.2 away, maxRadius becomes 4.2, so the front still gets there.
        maxRadius = std::max(maxRadius, engine::Vector3::Distance(who.transform->position(), origin));
    }
}

void ProgressiveExplosion::Update() {
    if (!isRunning)
        return;
    // Tested before the front grows, so the step that carries it past maxRadius still handles its
    // targets and the blast ends one frame later. A target that has moved out of reach by then is
    // dropped unhit.
    if (currentRadius > maxRadius) {
        isRunning = false;
        targets.clear();
        return;
    }
    currentRadius += Speed * engine::Time::deltaTime();
    // Runs backwards because erasing an entry shifts only those after it, which have been visited
    // already.
    for (size_t i = targets.size(); i-- > 0;) {
        Health* target = targets[i].get();
        if (!target) {
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (engine::Vector3::Distance(target->transform()->position(), origin) > currentRadius)
            continue;
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
        Process(target);
    }
}

// Damage comes first, then one reaction: ragdoll, else vehicle, else breakable prop.
void ProgressiveExplosion::Process(Health* target) {
    const engine::Vector3 d =
        target->transform()->position() - (origin + VerticalOffset * engine::Vector3::up);
    // With maxRadius 3 and Damage 500, a distance of 1.5 gives 0.5 and 250 damage; 2.7 gives 0.1,
    // raised to 0.25 and 125 damage. The distance runs from the offset point and can exceed
    // maxRadius, so the minimum also keeps the share from going negative.
    const float s = std::max(1.0f - d.magnitude() / maxRadius, MinDistanceScaleRatio);
    target->ApplyDamage(s * Damage, DamageTypes::Shot, owner.get());
    const engine::Vector3 push = d.normalized() * s * Force;
    auto* ragdoll = target->GetComponent<RagdollHelper>();
    if (ragdoll && ragdoll->HipsTransform()) {
        ragdoll->SetRagdolled(true);
        // Multiplying by the mass cancels it out of the impulse, so light and heavy bodies gain
        // the same speed: at a share of 0.5 the defaults give 200 * 0.5 * 0.5 = 50 m/s.
        if (auto* pelvis = ragdoll->HipsTransform()->GetComponent<engine::Rigidbody>())
            pelvis->AddForce(push * pelvis->mass() * HumanMassMod, engine::ForceMode::Impulse);
        return;
    }
    auto* vehicle = target->GetComponent<VehicleComponents>();
    auto* body = vehicle ? vehicle->GetComponent<engine::Rigidbody>() : nullptr;
    if (body) {
        // Vehicles are pushed from the plain origin; VerticalOffset affects them only through the
        // share.
        body->AddExplosionForce(body->mass() * s * Force * VehicleMassMod, origin, maxRadius, 2.0f);
        return;
    }
    if (auto* breakable = target->GetComponent<BreakableItemInstantiate>())
        breakable->DestroyByForce(push, BreakableObjMassMod);
}

}  // namespace game
