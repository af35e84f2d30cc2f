/*
 * Drives a bullet from the physics step and limits its life. Start finds the rigid body and sets
 * the end through EndProjectileAfter, which other projectiles can share; FixedUpdate then steers
 * by whichever side owns the velocity.
 */
#include "game/player/projectiles/MoverBullet.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/ai/pools/Poolable.h"

namespace game {

void EndProjectileAfter(engine::GameObject* projectile, float seconds) {
    if (auto* poolable = projectile->GetComponent<Poolable>())
        poolable->UpdatePushTime(seconds);
    else
        engine::Object::Destroy(projectile, seconds);
}

void MoverBullet::Describe(engine::TypeBuilder<MoverBullet>& t) {
    t.Base<WeaponBase>();
    engine::Field(t, "Lifetime", &MoverBullet::Lifetime);
    engine::Field(t, "Speed", &MoverBullet::Speed);
    engine::Field(t, "SpeedMax", &MoverBullet::SpeedMax);
    engine::Field(t, "SpeedMult", &MoverBullet::SpeedMult);
}

void MoverBullet::Start() {
    body = GetComponent<engine::Rigidbody>();
    EndProjectileAfter(gameObject(), static_cast<float>(Lifetime));
}

void MoverBullet::FixedUpdate() {
    if (!body)
        return;
    // Without RigidbodyProjectile the heading sets the velocity; with it physics sets the velocity
    // and the heading follows. A body at rest has no direction, so it keeps its heading.
    if (!RigidbodyProjectile) {
        body->SetVelocity(transform()->forward() * Speed);
    } else if (body->velocity().sqrMagnitude() > 0.0f) {
        transform()->SetForward(body->velocity().normalized());
    }
    if (Speed < SpeedMax)
        Speed += SpeedMult * engine::Time::fixedDeltaTime();
}

}  // namespace game
