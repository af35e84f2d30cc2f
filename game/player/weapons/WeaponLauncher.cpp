/*
 * Fires one gun and keeps its lock-on, reload and on-screen aim up to date. Shoot casts the aim
 * ray, spends a round and gives each pooled projectile its owner, tags and locked target. Update
 * works between shots: it picks the target that the next projectiles get, then refills an empty
 * magazine from the reserve. The two sides meet in shared fields: Ammo, the aim object that Shoot
 * finds and the lock search prefers, and currentOuter, which picks the muzzle. OnGUI reads the aim
 * point and the target and changes only the smoothed crosshair position.
 */
#include "game/player/weapons/WeaponLauncher.h"

#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"
#include "game/ai/pools/Poolable.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/projectiles/DamageBase.h"
#include "game/player/projectiles/RayShoot.h"

namespace game {

using engine::Vector3;

namespace {

// The cosine between a direction and the direction from a point to a target.
float CosineTo(const Vector3& forward, const Vector3& from, const Vector3& to) {
    // Both vectors are normalized, so distance plays no part: straight ahead gives 1, square to
    // the side 0, straight behind -1. A limit of 0.8 is a cone of about 37 degrees around forward.
    return Vector3::Dot(forward.normalized(), (to - from).normalized());
}

}  // namespace

// The quoted names are separate from the members, so renaming a member leaves its key unchanged.
// Run-time state such as the lock and the reload clock is not registered.
void WeaponLauncher::Describe(engine::TypeBuilder<WeaponLauncher>& t) {
    using Self = WeaponLauncher;
    t.Base<WeaponBase>();
    engine::Field(t, "gunName", &Self::gunName);
    engine::Field(t, "gunType", &Self::gunType);
    engine::Field(t, "isAutomat", &Self::isAutomat);
    engine::Field(t, "leftHandPosition", &Self::leftHandPosition);
    engine::Field(t, "impactParticlesDensity", &Self::impactParticlesDensity);
    engine::Field(t, "OnActive", &Self::OnActive);
    engine::Field(t, "OnScreenAiming", &Self::OnScreenAiming);
    engine::Field(t, "MissileOuter", &Self::MissileOuter);
    engine::Field(t, "Missile", &Self::Missile);
    engine::Field(t, "FireRate", &Self::FireRate);
    engine::Field(t, "Spread", &Self::Spread);
    engine::Field(t, "ForceShoot", &Self::ForceShoot);
    engine::Field(t, "NumBullet", &Self::NumBullet);
    engine::Field(t, "AmmoCommonReserve", &Self::AmmoCommonReserve);
    engine::Field(t, "AmmoReserve", &Self::AmmoReserve);
    engine::Field(t, "Ammo", &Self::Ammo);
    engine::Field(t, "AmmoMax", &Self::AmmoMax);
    engine::Field(t, "InfinityAmmo", &Self::InfinityAmmo);
    engine::Field(t, "ReloadTime", &Self::ReloadTime);
    engine::Field(t, "ShowHUD", &Self::ShowHUD);
    engine::Field(t, "MaxAimRange", &Self::MaxAimRange);
    engine::Field(t, "ShowCrosshair", &Self::ShowCrosshair);
    engine::Field(t, "CrosshairTexture", &Self::CrosshairTexture);
    engine::Field(t, "TargetLockOnTexture", &Self::TargetLockOnTexture);
    engine::Field(t, "TargetLockedTexture", &Self::TargetLockedTexture);
    engine::Field(t, "DistanceLock", &Self::DistanceLock);
    engine::Field(t, "TimeToLock", &Self::TimeToLock);
    engine::Field(t, "AimDirection", &Self::AimDirection);
    engine::Field(t, "Seeker", &Self::Seeker);
    engine::Field(t, "Shell", &Self::Shell);
    engine::Field(t, "ShellLifeTime", &Self::ShellLifeTime);
    engine::Field(t, "ShellOuter", &Self::ShellOuter);
    engine::Field(t, "ShellOutForce", &Self::ShellOutForce);
    engine::Field(t, "Muzzle", &Self::Muzzle);
    engine::Field(t, "MuzzleLifeTime", &Self::MuzzleLifeTime);
    engine::Field(t, "SoundGun", &Self::SoundGun);
    engine::Field(t, "SoundReloading", &Self::SoundReloading);
    engine::Field(t, "SoundReloaded", &Self::SoundReloaded);
    engine::Field(t, "weaponAnimator", &Self::weaponAnimator);
    engine::Field(t, "range", &Self::range);
}

void WeaponLauncher::Awake() {
    // While pool is empty, Shoot still spends the round, throws the shell and plays the sound, but
    // sends out no projectile and no muzzle flash.
    pool = ServiceLocator::Get<SmartPooler>();
}

void WeaponLauncher::Start() {
    // An owner set before Start is kept; otherwise the root of the hierarchy counts as the
    // shooter.
    if (!Owner)
        Owner = transform()->root()->gameObject();
    if (!audioSource) {
        audioSource = GetComponent<engine::AudioSource>();
        if (!audioSource)
            audioSource = gameObject()->AddComponent<engine::AudioSource>();
    }
}

// Turns only the muzzle at currentOuter, the one whose position and rotation the next shot starts
// with. The empty check also keeps the modulo from dividing by zero.
void WeaponLauncher::FocusMissileOuterTo(const Vector3& target) {
    if (MissileOuter.empty())
        return;
    if (engine::Transform* outer = MissileOuter[currentOuter % MissileOuter.size()].get())
        outer->LookAt(target, Vector3::up);
}

// Refreshes aimPoint and aimObject. Shoot is the only caller, so both describe the last shot, not
// the current frame. On-screen aiming without a camera leaves them as they were.
void WeaponLauncher::AimingCast() {
    engine::Ray ray(transform()->position(), transform()->forward());
    if (OnScreenAiming) {
        if (!currentCamera)
            return;
        ray = currentCamera->ScreenPointToRay(engine::Input::mousePosition());
    }
    const float maxRange = static_cast<float>(MaxAimRange);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, maxRange, engine::Physics::AllLayers)) {
        // With nothing in range the aim is the far end of the ray, so the crosshair still has a
        // point to move to.
        aimPoint = ray.origin + ray.direction * maxRange;
        aimObject = nullptr;
        return;
    }
    // A hit on something tagged like the projectile (another bullet) keeps the last aim.
    engine::Collider* collider = hit.collider();
    if (Missile && collider && collider->gameObject()->tag() != Missile->tag()) {
        aimPoint = hit.point();
        aimObject = collider->gameObject();
    }
}

// May be called every frame while the trigger is held: the ammunition and time tests decide
// whether a round leaves.
void WeaponLauncher::Shoot() {
    const float now = engine::Time::time();
    if (InfinityAmmo)
        Ammo = 1;
    // nextFireTime is set to now here and raised by FireRate at the end, and this test adds
    // FireRate again. With 0.1, a shot at 10.0 stores 10.1 and the next one passes just after
    // 10.2.
    if (Ammo >= 1 && now > nextFireTime + FireRate) {
        AimingCast();
        torqueTemp = TorqueSpeedAxis;
        nextFireTime = now;
        --Ammo;

        engine::Transform* origin = transform();
        if (!MissileOuter.empty()) {
            if (engine::Transform* outer = MissileOuter[currentOuter % MissileOuter.size()].get())
                origin = outer;
            // Advances after the origin is taken and wraps at the list's end: with two muzzles the
            // index runs 0, 1, 0. A null entry still uses up its turn, firing from the launcher's
            // own transform.
            currentOuter = (currentOuter + 1) % MissileOuter.size();
        }
        const Vector3 shotPosition = origin->position();
        const engine::Quaternion shotRotation = origin->rotation();
        // Read after the advance: the shot starts at the previous muzzle, while the flash's parent
        // and the forward direction come from this one. With a single muzzle both are the same.
        engine::Transform* nextOuter =
            MissileOuter.empty() ? nullptr : MissileOuter[currentOuter % MissileOuter.size()].get();

        if (Muzzle && pool) {
            Poolable* poolable = nullptr;
            if (engine::GameObject* muzzle = pool->Pop(Muzzle.get(), poolable, shotPosition, shotRotation)) {
                muzzle->transform()->SetParent(nextOuter ? nextOuter : transform());
                if (poolable && poolable->IsNew())
                    poolable->UpdatePushTime(MuzzleLifeTime);
            }
        }

        if (Missile && pool) {
            const Vector3 forward = nextOuter ? nextOuter->forward() : transform()->forward();
            for (int i = 0; i < NumBullet; ++i) {
                // Each axis gets its own offset: a Spread of 1 shifts the forward vector by up to
                // 0.01 per axis. The sum is not normalized again.
                const Vector3 spread(engine::Random::Range(-Spread, Spread) / 100.0f,
                                     engine::Random::Range(-Spread, Spread) / 100.0f,
                                     engine::Random::Range(-Spread, Spread) / 100.0f);
                const Vector3 direction = forward + spread;
                engine::GameObject* bullet = pool->Pop(Missile.get(), shotPosition, shotRotation);
                if (!bullet)
                    continue;
                // Pointed before a hit-scan bullet resolves, so the spread applies to it too.
                bullet->transform()->SetForward(direction);
                // A pooled bullet can come back from an earlier shot, so owner and tags are
                // written on every launch.
                if (auto* carrier = bullet->GetComponent<DamageBase>()) {
                    carrier->pool = pool;
                    carrier->Owner = Owner;
                    carrier->TargetTag = TargetTag;
                    carrier->IgnoreTag = IgnoreTag;
                    // With a density of 3, a shot of 8 projectiles emits for numbers 0, 3 and 6.
                    // The zero case is split off because a modulo by zero is undefined.
                    carrier->emitImpactParticles =
                        impactParticlesDensity != 0 ? i % impactParticlesDensity == 0 : i == 0;
                    // Matches the exact type only, so a class derived from RayShoot is not fired
                    // here. It comes after the owner and tags are written, since the ray resolves
                    // within the call.
                    if (typeid(*carrier) == typeid(RayShoot))
                        static_cast<RayShoot*>(carrier)->ShootRay();
                }
                if (auto* mover = bullet->GetComponent<WeaponBase>()) {
                    mover->Owner = Owner;
                    // The lock held at this moment, or null when there is none.
                    mover->Target = target;
                    mover->TargetTag = TargetTag;
                    mover->IgnoreTag = IgnoreTag;
                }
                if (RigidbodyProjectile)
                    if (auto* body = bullet->GetComponent<engine::Rigidbody>()) {
                        // The owner's velocity goes in first, so a shot from a moving vehicle
                        // keeps its motion and the launch force adds to it.
                        if (Owner)
                            if (auto* ownerBody = Owner->GetComponent<engine::Rigidbody>())
                                body->SetVelocity(ownerBody->velocity());
                        body->AddForce(direction * ForceShoot / 10.0f);
                    }
            }
        }

        if (Shell) {
            // Shell outlets share currentOuter, which moves only when there are muzzles. Without
            // muzzles the first outlet is always used; with two muzzles and three outlets, the
            // third never is.
            engine::Transform* point = transform();
            if (!ShellOuter.empty())
                if (engine::Transform* outer = ShellOuter[currentOuter % ShellOuter.size()].get())
                    point = outer;
            engine::GameObject* shell =
                engine::Instantiate(Shell.get(), point->position(), engine::Random::rotation());
            engine::Object::Destroy(shell, ShellLifeTime);
            if (auto* body = shell->GetComponent<engine::Rigidbody>())
                body->AddForce(point->forward() * static_cast<float>(ShellOutForce) / 10.0f);
        }

        if (!SoundGun.empty() && audioSource)
            audioSource->PlayOneShot(
                SoundGun[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(SoundGun.size())))]);

        nextFireTime += FireRate;
        OnShot.Raise();
    }
    // Set on every call, even when no round left. Update clears it each frame, so the animation
    // lasts only while calls keep coming.
    SetShootAnimation(true);
}

void WeaponLauncher::SetShootAnimation(bool shoot) {
    if (weaponAnimator)
        weaponAnimator->SetBool("shoot", shoot);
}

void WeaponLauncher::Unlock() {
    timetolockcount = engine::Time::time();
    target = nullptr;
}

void WeaponLauncher::Update() {
    if (!currentCamera)
        currentCamera = engine::Camera::main();
    if (OnActive) {
        if (TorqueObject) {
            // The spin that a shot gives fades by the share dt each frame: at 0.02 seconds, 2
            // percent of it is lost.
            const float dt = engine::Time::deltaTime();
            TorqueObject->transform()->Rotate(torqueTemp * dt);
            torqueTemp = Vector3::Lerp(torqueTemp, Vector3::zero, dt);
        }
        // Runs before the reload step, so an empty magazine also drops a lock gained in this same
        // frame.
        if (Seeker)
            UpdateLockOn();
        UpdateReload();
    }
    SetShootAnimation(false);
}

void WeaponLauncher::UpdateLockOn() {
    const float now = engine::Time::time();
    const Vector3 position = transform()->position();
    const Vector3 forward = transform()->forward();
    // After an Unlock at 10.0 with TimeToLock 2, nothing can be locked until just after 12.0.
    const bool lockDelayOver = timetolockcount + TimeToLock < now;
    for (const std::string& tag : TargetTag) {
        const std::vector<engine::GameObject*> objects = ServiceLocator::GetGameObjects(tag);
        if (objects.empty())
            continue;
        // If the last shot hit an object with this tag, the nearest-target search is skipped for
        // the tag, even when that object is too far to lock. Only distance is tested here; the
        // check at the end applies the cone.
        if (aimObject && aimObject->tag() == tag) {
            if (Vector3::Distance(aimObject->transform()->position(), position) < DistanceLock &&
                lockDelayOver)
                target = aimObject;
            continue;
        }
        // Starts afresh for each tag, so a target found under a later tag replaces one from an
        // earlier tag, even a nearer one.
        float best = 2147483648.0f;
        for (engine::GameObject* candidate : objects) {
            const Vector3 at = candidate->transform()->position();
            const float d = Vector3::Distance(at, position);
            if (CosineTo(forward, position, at) >= AimDirection && d < best && d < DistanceLock &&
                lockDelayOver) {
                target = candidate;
                best = d;
            }
        }
    }
    // Also tests a lock kept from earlier frames. Losing it restarts the delay, so a target that
    // slips out of the cone cannot be locked again at once.
    if (target) {
        const Vector3 at = target->transform()->position();
        if (Vector3::Distance(at, position) > DistanceLock || CosineTo(forward, position, at) <= AimDirection)
            Unlock();
    }
}

// Runs only while the weapon is active, but measures by the game clock: a gun put away during a
// reload finishes it on its first active frame after the time is up.
void WeaponLauncher::UpdateReload() {
    const float now = engine::Time::time();
    if (!reloading) {
        if (Ammo < 1) {
            // Repeats each frame while magazine and reserve are both empty, which keeps pushing
            // the lock delay forward.
            Unlock();
            if (AmmoReserve > 0) {
                reloading = true;
                reloadTimeTemp = now;
                if (SoundReloading && audioSource)
                    audioSource->PlayOneShot(SoundReloading);
                OnReload.Raise();
            }
        }
        return;
    }
    // With ReloadTime 1 and a start at 10.0, the value at 10.25 is 0.75. The last frame can take
    // it slightly below zero, and it stays there until the next reload.
    reloadingProcess = (ReloadTime + reloadTimeTemp - now) / ReloadTime;
    if (now >= reloadTimeTemp + ReloadTime) {
        reloading = false;
        if (SoundReloaded && audioSource)
            audioSource->PlayOneShot(SoundReloaded);
        // A reserve of 7 with AmmoMax 10 gives Ammo 7 and leaves 0. Ammo is assigned, not added
        // to, so a count set during the reload is overwritten.
        const int rounds = std::min(AmmoReserve, AmmoMax);
        Ammo = rounds;
        AmmoReserve -= rounds;
    }
}

void WeaponLauncher::OnGUI() {
    if (!OnActive)
        return;
    if (Seeker) {
        // The locked target usually passes the cone test below as well and is then drawn with both
        // textures.
        if (target)
            DrawTargetLockOn(target.get(), true);
        const Vector3 position = transform()->position();
        const Vector3 forward = transform()->forward();
        for (const std::string& tag : TargetTag)
            for (engine::GameObject* candidate : ServiceLocator::GetGameObjects(tag)) {
                const Vector3 at = candidate->transform()->position();
                if (CosineTo(forward, position, at) >= AimDirection &&
                    Vector3::Distance(at, position) < DistanceLock)
                    DrawTargetLockOn(candidate, false);
            }
    }
    if (ShowCrosshair && currentCamera) {
        const Vector3 screen = currentCamera->WorldToScreenPoint(aimPoint);
        // Covers a fifth of the remaining way per call: from 0 towards 100 it goes to 20, then 36.
        // The speed therefore depends on how often OnGUI runs.
        crosshairPos += (screen - crosshairPos) / 5.0f;
        if (CrosshairTexture) {
            const float w = static_cast<float>(CrosshairTexture->width());
            const float h = static_cast<float>(CrosshairTexture->height());
            // Screen points count y from the bottom and GUI rectangles from the top, hence the
            // flip: height 1080, y 300 and a 64-pixel texture give a top edge of 748.
            engine::GUI::DrawTexture(
                engine::Rect(crosshairPos.x - w / 2.0f,
                             static_cast<float>(engine::Screen::height()) - crosshairPos.y - h / 2.0f, w, h),
                CrosshairTexture.get());
        }
    }
}

void WeaponLauncher::DrawTargetLockOn(engine::GameObject* lockTarget, bool locked) {
    if (!ShowHUD || !currentCamera || !lockTarget)
        return;
    engine::Transform* cam = currentCamera->transform();
    const Vector3 at = lockTarget->transform()->position();
    // Skips targets 60 degrees or more off the camera's axis. This also drops those behind it,
    // which could otherwise project to a point on the screen.
    if (CosineTo(cam->forward(), cam->position(), at) <= 0.5f)
        return;
    const Vector3 screen = currentCamera->WorldToScreenPoint(at);
    const float y = static_cast<float>(engine::Screen::height()) - screen.y;
    const std::shared_ptr<engine::Texture2D>& texture = locked ? TargetLockedTexture : TargetLockOnTexture;
    if (texture) {
        const float w = static_cast<float>(texture->width());
        const float h = static_cast<float>(texture->height());
        engine::GUI::DrawTexture(engine::Rect(screen.x - w / 2.0f, y - h / 2.0f, w, h), texture.get());
    }
    // Measured from the launcher, not the camera, and cut to whole units: 57.9 shows as 57. The
    // label appears even when the texture is not set.
    const int distance = static_cast<int>(Vector3::Distance(at, transform()->position()));
    engine::GUI::Label(engine::Rect(screen.x + 40.0f, y, 200.0f, 30.0f),
                       lockTarget->name() + " " + std::to_string(distance) + "m.");
}

}  // namespace game
