/*
 * Flies a rocket on two clocks: FixedUpdate sets the velocity along the heading, while Update
 * turns that heading towards Target, so steering acts on the flight only through the rotation.
 * OnEnable restarts the flight time and the lock state for each use. Update also sets off the
 * Damage component near the end of the flight and, for a seeker, looks for a target.
 */
#include "game/player/projectiles/MoverMissile.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/projectiles/Damage.h"
#include "game/player/projectiles/MoverBullet.h"

namespace game {

using engine::Vector3;

void MoverMissile::Describe(engine::TypeBuilder<MoverMissile>& t) {
    t.Base<WeaponBase>();
    engine::Field(t, "Damping", &MoverMissile::Damping);
    engine::Field(t, "Speed", &MoverMissile::Speed);
    engine::Field(t, "SpeedMax", &MoverMissile::SpeedMax);
    engine::Field(t, "SpeedMult", &MoverMissile::SpeedMult);
    engine::Field(t, "Noise", &MoverMissile::Noise);
    engine::Field(t, "TargetLockDirection", &MoverMissile::TargetLockDirection);
    engine::Field(t, "DistanceLock", &MoverMissile::DistanceLock);
    engine::Field(t, "DurationLock", &MoverMissile::DurationLock);
    engine::Field(t, "Seeker", &MoverMissile::Seeker);
    engine::Field(t, "LifeTime", &MoverMissile::LifeTime);
}

void MoverMissile::Start() {
    body = GetComponent<engine::Rigidbody>();
    EndProjectileAfter(gameObject(), LifeTime);
}

void MoverMissile::OnEnable() {
    // A pooled rocket starts its flight again.
    timeCount = engine::Time::time();
    timetorock = 0;
    locked = false;
}

void MoverMissile::FixedUpdate() {
    if (body)
        body->SetVelocity(transform()->forward() * Speed * engine::Time::fixedDeltaTime());
    if (Speed < SpeedMax)
        Speed += SpeedMult * engine::Time::fixedDeltaTime();
}

void MoverMissile::Update() {
    const float now = engine::Time::time();
    // With a LifeTime of 5 this holds from 4.5 seconds after OnEnable, ahead of the end that Start
    // has set for the object.
    if (now >= timeCount + LifeTime - 0.5f)
        if (auto* damage = GetComponent<Damage>())
            damage->Active(damage->Effect.get());

    const Vector3 position = transform()->position();
    if (Target) {
        const Vector3 to = Target->transform()->position() - position;
        // Turns by a share of the remaining angle: at 60 frames a second and Damping 3 that is
        // about 0.05 per update.
        const engine::Quaternion look = engine::Quaternion::LookRotation(to);
        transform()->SetRotation(
            engine::Quaternion::Slerp(transform()->rotation(), look, engine::Time::deltaTime() * Damping));
        // TargetLockDirection is compared with a cosine, so 0.5 allows a target up to 60 degrees
        // off the heading.
        if (Vector3::Dot(transform()->forward(), to.normalized()) < TargetLockDirection)
            Target = nullptr;
    }

    if (!Seeker)
        return;
    // Counts updates, not seconds, so the delay in time depends on the frame rate.
    if (timetorock <= DurationLock) {
        ++timetorock;
        return;
    }
    if (!locked && !Target) {
        // best shrinks with each accepted candidate, so the nearest one inside both the cone and
        // DistanceLock remains.
        float best = static_cast<float>(DistanceLock);
        for (const std::string& tag : TargetTag)
            for (engine::GameObject* candidate : ServiceLocator::GetGameObjects(tag)) {
                const Vector3 to = candidate->transform()->position() - position;
                const float d = to.magnitude();
                if (Vector3::Dot(transform()->forward(), to.normalized()) >= TargetLockDirection &&
                    d < best) {
                    best = d;
                    Target = candidate;
                    locked = true;
                }
            }
    }
    // A lost target frees the lock only here, after the search, so a new search waits for the next
    // update.
    if (!Target)
        locked = false;
}

}  // namespace game
