// RayShoot: an instant hit-scan bullet. It resolves its ray once per use (on its first frame, or at once
// when the launcher asks): damage through Health, an impact effect by surface, a tracer line, and its own
// return to the pool after LifeTime.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "game/player/projectiles/DamageBase.h"
#include "game/player/projectiles/ProjectileImpactScheme.h"

namespace game {

class RayShoot : public DamageBase {
public:
    int Range = 10000;
    engine::Vector3 AimPoint;
    engine::Ref<engine::GameObject> Explosion;
    engine::Ref<ProjectileImpactScheme> impactScheme;
    float LifeTime = 1.0f;
    engine::Ref<engine::LineRenderer> Trail;

    // Casts the ray now, unless this use has been resolved already.
    void ShootRay();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<RayShoot>& t);

private:
    // A shotgun pellet pushes a ragdoll ten times harder.
    bool IsShotgunBullet() const;

    // Runtime state
    bool firstUpdate = true;
    bool lifetimeSet = false;
};

}  // namespace game
