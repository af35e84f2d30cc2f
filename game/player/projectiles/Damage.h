// Damage: a projectile's damage carrier (a rocket, a thrown charge): it damages what it hits, or, when
// Explosive, everything within ExplosionRadius once per entity, leaves its effect and ends. A carrier that
// is not ended by hits (HitedActive off) or has a TimeActive ends by itself after that time.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "game/core/health/WhoIs.h"
#include "game/player/projectiles/DamageBase.h"
#include "game/player/projectiles/ProjectileImpactScheme.h"

namespace game {

class Damage : public DamageBase {
public:
    engine::Ref<ProjectileImpactScheme> impactScheme;
    bool Explosive = false;
    float ExplosionRadius = 20.0f;
    float ExplosionForce = 1000.0f;
    // Roots with one of these tags are pushed `multiplier` times harder by the explosion.
    std::vector<std::string> tagsForMultiplier;
    float multiplier = 5.0f;
    // A hit ends the carrier.
    bool HitedActive = true;
    float TimeActive = 0.0f;

    // Leaves the effect (when given), explodes when Explosive, and ends the carrier unless it is cyclic.
    void Active(engine::GameObject* impactPrefab);

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<Damage>& t);

private:
    void ExplosionDamage();
    void NormalDamage(engine::GameObject* hit);
    void End();

    // Runtime state
    float timetemp = 0.0f;
    float lastActivateTime = 0.0f;
    WhoIs::UsedSet checkedCollisionTransforms;
    bool ended = false;
};

}  // namespace game
