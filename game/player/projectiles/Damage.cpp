/*
 * A trigger entry, a collision and the clock in Update all lead to Active, which leaves the
 * effect, explodes if set and then calls End unless the carrier is cyclic. From then on ended
 * turns every route away until OnEnable clears it. Both hit callbacks share
 * checkedCollisionTransforms, which lasts one physics step, so that an entity with several
 * colliders is not counted for each of them.
 */
#include "game/player/projectiles/Damage.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/pools/Poolable.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/ragdoll/RagdollHelper.h"

namespace game {

void Damage::Describe(engine::TypeBuilder<Damage>& t) {
    t.Base<DamageBase>();
    engine::Field(t, "impactScheme", &Damage::impactScheme);
    engine::Field(t, "Explosive", &Damage::Explosive);
    engine::Field(t, "ExplosionRadius", &Damage::ExplosionRadius);
    engine::Field(t, "ExplosionForce", &Damage::ExplosionForce);
    engine::Field(t, "tagsForMultiplier", &Damage::tagsForMultiplier);
    engine::Field(t, "multiplier", &Damage::multiplier);
    engine::Field(t, "HitedActive", &Damage::HitedActive);
    engine::Field(t, "TimeActive", &Damage::TimeActive);
}

void Damage::Start() {
    // The carrier never hits the one who fired it.
    engine::Collider* own = GetComponent<engine::Collider>();
    if (!Owner || !own || !Owner->GetComponent<engine::Collider>())
        return;
    // Begins at the owner's root, so colliders on its other parts are covered too. Owner has to be
    // set before Start runs.
    for (engine::Collider* collider :
         Owner->transform()->root()->gameObject()->GetComponentsInChildren<engine::Collider>(true))
        engine::Physics::IgnoreCollision(own, collider);
}

// A carrier taken from the pool again gets no second Start, so its clock and its ended flag are
// reset here.
void Damage::OnEnable() {
    timetemp = engine::Time::time();
    checkedCollisionTransforms.clear();
    ended = false;
}

// Entities hit in an earlier step may be hit again, which a cyclic carrier depends on.
void Damage::FixedUpdate() {
    checkedCollisionTransforms.clear();
}

void Damage::Update() {
    const float now = engine::Time::time();
    // With HitedActive on and TimeActive 0 the clock never fires; with both off it fires at the
    // first Update. A TimeActive of 3 on a carrier enabled at 10 s fires at 13 s.
    if ((!HitedActive || TimeActive > 0.0f) && now >= timetemp + TimeActive)
        Active(Effect.get());
    // The count is a divisor, so 0 must not get through. A count of 4 means a gap of at least 0.25
    // s, and one frame repeats at most once.
    if (cyclic && CountInSec > 0) {
        // Repeats CountInSec times a second.
        if (now - lastActivateTime >= 1.0f / static_cast<float>(CountInSec))
            Active(Effect.get());
    }
}

void Damage::Active(engine::GameObject* impactPrefab) {
    if (ended)
        return;
    if (impactPrefab) {
        // Looked up at the first effect and then kept. Without a pooler only the effect is left
        // out; the explosion and the ending still follow.
        if (!pool)
            pool = ServiceLocator::Get<SmartPooler>();
        if (pool)
            pool->Pop(impactPrefab, transform()->position(), impactPrefab->transform()->rotation());
    }
    lastActivateTime = engine::Time::time();
    if (Explosive)
        ExplosionDamage();
    if (!cyclic)
        End();
}

void Damage::End() {
    // Set before the carrier is released, so callbacks that still arrive are ignored.
    ended = true;
    if (auto* poolable = GetComponent<Poolable>())
        poolable->Push();
    else
        engine::Object::Destroy(gameObject());
}

void Damage::ExplosionDamage() {
    const engine::Vector3 centre = transform()->position();
    // Local to one explosion: an entity is handled once per blast, yet a cyclic carrier can hurt
    // it again with the next.
    WhoIs::UsedSet handled;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, ExplosionRadius)) {
        if (!collider || !DoDamageCheck(collider->gameObject()))
            continue;
        const WhoIsResult result = WhoIs::Resolve(collider, WhoIs::Masks().BulletImpactResolving(), &handled);
        if (result.IsEmpty())
            continue;
        engine::GameObject* root = result.gameObject.get();
        auto* health = root->GetComponent<Health>();
        if (!health)
            continue;
        // The full amount applies anywhere in the radius, with no falloff. The qualifier is needed
        // because the bare name Damage means this class here.
        health->ApplyDamage(static_cast<float>(DamageBase::Damage), DamageTypes::Shot, Owner.get());
        if (auto* ragdoll = root->GetComponent<RagdollHelper>())
            ragdoll->Explosion(centre);
        if (auto* body = root->GetComponent<engine::Rigidbody>()) {
            // A root with a listed tag gets 1000 * 5 = 5000 by default.
            float force = ExplosionForce;
            if (std::find(tagsForMultiplier.begin(), tagsForMultiplier.end(), root->tag()) !=
                tagsForMultiplier.end())
                force *= multiplier;
            body->AddExplosionForce(force, centre, ExplosionRadius, 3.0f);
        }
    }
}

void Damage::NormalDamage(engine::GameObject* hit) {
    if (hit)
        if (auto* health = hit->GetComponent<Health>())
            health->ApplyDamage(static_cast<float>(DamageBase::Damage), DamageTypes::Shot, Owner.get());
}

void Damage::OnTriggerEnter(engine::Collider* other) {
    if (!HitedActive || !other || ended)
        return;
    const WhoIsResult result =
        WhoIs::Resolve(other, WhoIs::Masks().AllStreetVehicles(), &checkedCollisionTransforms);
    if (result.IsEmpty() || !DoDamageCheck(result.gameObject.get()))
        return;
    engine::GameObject* prefab = Effect.get();
    // An explosive carrier skips the direct damage, since ExplosionDamage, called from Active,
    // deals its damage.
    if (!Explosive) {
        if (impactScheme)
            prefab = impactScheme->metalImpactPrefab.get();
        NormalDamage(result.gameObject.get());
    }
    Active(prefab);
}

void Damage::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    // Objects with the carrier's own tag are passed over, so projectiles sharing a tag do not set
    // each other off.
    if (!HitedActive || !other || ended || !DoDamageCheck(other) || other->tag() == gameObject()->tag())
        return;
    const WhoIsResult street =
        WhoIs::ResolveCollision(collision, WhoIs::Masks().AllStreetVehicles(), &checkedCollisionTransforms);
    // Only a skipped entity stops here. An empty result goes on, unlike in OnTriggerEnter, so a
    // hit outside the street vehicle mask still ends the carrier.
    if (street.skipped)
        return;
    engine::GameObject* prefab = Effect.get();
    if (!Explosive) {
        // Resolved a second time with the bullet mask and without the shared set, just to choose
        // the effect.
        const WhoIsResult hit = WhoIs::ResolveCollision(collision, WhoIs::Masks().BulletImpactResolving());
        prefab = GetImpactPrefab(hit, Effect.get(), impactScheme.get());
        NormalDamage(other);
    }
    Active(prefab);
}

}  // namespace game
