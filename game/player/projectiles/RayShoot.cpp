/*
 * Resolves a bullet as one ray and spends the rest of its life as a visible tracer. ShootRay runs
 * from Update or from a direct call, and firstUpdate lets only the first of them through in each
 * use. The ray sets AimPoint, which then places the effect and the end of the trail. On a hit the
 * surface decides the effect and Health takes the damage; a miss leaves Explosion at full range.
 */
#include "game/player/projectiles/RayShoot.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/pools/Poolable.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/core/services/Layers.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/ragdoll/RagdollHelper.h"

namespace game {

namespace {

// One bit per layer: colliders on other layers do not stop the ray.
constexpr int RayLayers = (1 << Layers::Default) | (1 << Layers::Impact) | (1 << Layers::Player) |
                          (1 << Layers::Enemy) | (1 << Layers::Climbable) | (1 << Layers::Ground);

}  // namespace

void RayShoot::Describe(engine::TypeBuilder<RayShoot>& t) {
    t.Base<DamageBase>();
    engine::Field(t, "Range", &RayShoot::Range);
    engine::Field(t, "Explosion", &RayShoot::Explosion);
    engine::Field(t, "impactScheme", &RayShoot::impactScheme);
    engine::Field(t, "LifeTime", &RayShoot::LifeTime);
    engine::Field(t, "Trail", &RayShoot::Trail);
}

bool RayShoot::IsShotgunBullet() const {
    // Copies carry the template's name, with the copy suffix.
    const std::string& name = gameObject()->name();
    return name == "ShotgunBullet" || name == "ShotgunBullet(Clone)";
}

// Arms the ray again, so a bullet taken from the pool a second time casts once more.
void RayShoot::OnEnable() {
    firstUpdate = true;
}

void RayShoot::OnDisable() {
    firstUpdate = true;
}

void RayShoot::Update() {
    ShootRay();
}

void RayShoot::ShootRay() {
    if (!firstUpdate)
        return;
    firstUpdate = false;
    if (!pool)
        pool = ServiceLocator::Get<SmartPooler>();

    engine::Transform* self = transform();
    const engine::Vector3 origin = self->position();
    const engine::Vector3 forward = self->forward();
    engine::GameObject* effect = nullptr;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, forward, hit, static_cast<float>(Range), RayLayers)) {
        AimPoint = hit.point();
        engine::Collider* collider = hit.collider();
        const WhoIsResult result = WhoIs::Resolve(collider, WhoIs::Masks().BulletImpactResolving());
        // No prefab means no effect for this surface; the damage below is still dealt.
        if (engine::GameObject* prefab = GetImpactPrefab(result, Explosion.get(), impactScheme.get())) {
            if (pool) {
                Poolable* poolable = nullptr;
                effect =
                    pool->Pop(prefab, poolable, AimPoint, engine::Quaternion::LookRotation(hit.normal()));
                if (effect && poolable && poolable->IsNew())
                    if (auto* carrier = effect->GetComponent<DamageBase>())
                        carrier->pool = pool;
            }
        }
        if (!result.IsEmpty()) {
            if (auto* health = result.gameObject->GetComponent<Health>()) {
                // The strength goes to the ragdoll before the damage, so it is already stored if
                // this hit kills. With Damage 20 a shotgun pellet hands over 200, another bullet
                // 20.
                if (collider)
                    if (auto* ragdoll = collider->gameObject()->GetComponent<RagdollHelper>())
                        ragdoll->AddForceBody(static_cast<float>(IsShotgunBullet() ? 10 * Damage : Damage));
                health->ApplyDamage(static_cast<float>(Damage), DamageTypes::Shot, Owner.get());
            }
        }
    } else {
        // A miss still needs an end point for the trail, so it is set at full Range along the ray.
        AimPoint = origin + forward * static_cast<float>(Range);
        if (Explosion && pool)
            effect = pool->Pop(Explosion.get(), AimPoint, self->rotation());
    }

    // An effect that deals damage itself takes over the shooter and the tag lists, so its hits
    // follow the same rules as the bullet's.
    if (effect)
        if (auto* carrier = effect->GetComponent<DamageBase>()) {
            carrier->pool = pool;
            carrier->Owner = Owner;
            carrier->TargetTag = TargetTag;
            carrier->IgnoreTag = IgnoreTag;
        }

    if (Trail) {
        Trail->SetPositionCount(2);
        Trail->SetPosition(0, origin);
        Trail->SetPosition(1, AimPoint);
    }

    // lifetimeSet is not cleared with firstUpdate: the lifetime is handed over once per instance,
    // not once per use.
    if (!lifetimeSet) {
        lifetimeSet = true;
        if (auto* poolable = GetComponent<Poolable>())
            poolable->UpdatePushTime(LifeTime);
        else
            engine::Object::Destroy(gameObject(), LifeTime);
    }
}

}  // namespace game
