// WeaponLauncher: an ordinary gun (pistols, rifles, shotgun, minigun, rocket launcher) held by a character or
// mounted on a vehicle. It keeps its magazine and reserve, reloads while it is the active weapon, limits
// its fire rate, takes its projectiles from the pool with spread, shows a muzzle flash, throws shells,
// plays its sound, and can lock on to targets in a cone in front of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/player/weapons/WeaponBase.h"
#include "game/player/weapons/WeaponEvents.h"

namespace game {

class SmartPooler;

class WeaponLauncher : public WeaponBase, public WeaponEvents {
public:
    std::string gunName;
    GunType gunType = GunType::Unknown;
    bool isAutomat = false;
    engine::Ref<engine::Transform> leftHandPosition;
    // Every n-th projectile of one shot emits impact particles (0: the first only).
    int impactParticlesDensity = 1;
    // The active weapon: lock-on, reloading and the on-screen drawing run only while it is on.
    bool OnActive = false;
    // Aims through the mouse position on the screen instead of straight ahead.
    bool OnScreenAiming = false;
    std::vector<engine::Ref<engine::Transform>> MissileOuter;  // muzzles, used in turn
    engine::Ref<engine::GameObject> Missile;                   // the projectile template
    float FireRate = 0.1f;
    float Spread = 1.0f;
    float ForceShoot = 8000.0f;
    int NumBullet = 1;
    int AmmoCommonReserve = 20;
    int AmmoReserve = 20;
    int Ammo = 10;
    int AmmoMax = 10;
    bool InfinityAmmo = false;
    float ReloadTime = 1.0f;
    bool ShowHUD = true;
    int MaxAimRange = 10000;
    bool ShowCrosshair = false;
    std::shared_ptr<engine::Texture2D> CrosshairTexture;
    std::shared_ptr<engine::Texture2D> TargetLockOnTexture;
    std::shared_ptr<engine::Texture2D> TargetLockedTexture;
    float DistanceLock = 200.0f;
    float TimeToLock = 2.0f;
    // The least cosine between the launcher's forward direction and a target.
    float AimDirection = 0.8f;
    bool Seeker = false;
    engine::Ref<engine::GameObject> Shell;
    float ShellLifeTime = 4.0f;
    std::vector<engine::Ref<engine::Transform>> ShellOuter;
    int ShellOutForce = 300;
    engine::Ref<engine::GameObject> Muzzle;
    float MuzzleLifeTime = 2.0f;
    std::vector<std::shared_ptr<engine::AudioClip>> SoundGun;
    std::shared_ptr<engine::AudioClip> SoundReloading;
    std::shared_ptr<engine::AudioClip> SoundReloaded;
    engine::Ref<engine::Animator> weaponAnimator;
    float range = 50.0f;

    // IWeapon
    float Range() const override { return range; }
    engine::GameObject* GetGameObject() override { return gameObject(); }
    GunType GetGunType() const override { return gunType; }
    bool IsAutomat() const override { return isAutomat; }
    void FocusMissileOuterTo(const engine::Vector3& target) override;
    void Shoot() override;
    engine::Transform* GetLeftHandPosition() override { return leftHandPosition.get(); }
    int GetAmmo() const override { return Ammo; }
    void SetAmmo(int ammo) override { Ammo = ammo; }
    void SetAmmoReserve(int ammo) override { AmmoReserve = ammo; }
    int GetAmmoReserve() const override { return AmmoReserve; }
    int GetAmmoCommonReserve() const override { return AmmoCommonReserve; }
    std::string GetGunName() const override { return gunName; }
    bool Shooting() const override { return false; }
    void SetOwner(engine::GameObject* owner) override { Owner = owner; }

    // Drops the lock; the lock-on delay counts again from now.
    void Unlock();
    void SetShootAnimation(bool shoot);

    bool Reloading() const { return reloading; }
    // The fraction of the reload still to go.
    float ReloadingProcess() const { return reloadingProcess; }
    const engine::Vector3& AimPoint() const { return aimPoint; }
    engine::GameObject* AimObject() const { return aimObject.get(); }
    engine::GameObject* LockedTarget() const { return target.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

    static void Describe(engine::TypeBuilder<WeaponLauncher>& t);

private:
    void AimingCast();
    void UpdateLockOn();
    void UpdateReload();
    void DrawTargetLockOn(engine::GameObject* lockTarget, bool locked);

    // Runtime state
    float timetolockcount = 0.0f;
    float nextFireTime = 0.0f;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 torqueTemp;
    float reloadTimeTemp = 0.0f;
    engine::Ref<engine::AudioSource> audioSource;
    bool reloading = false;
    float reloadingProcess = 0.0f;
    engine::Ref<SmartPooler> pool;
    engine::Vector3 aimPoint;
    engine::Ref<engine::GameObject> aimObject;
    engine::Ref<engine::Camera> currentCamera;
    engine::Vector3 crosshairPos;
    size_t currentOuter = 0;
};

}  // namespace game
