// FlamethrowerWeapon: a gun that burns instead of firing projectiles. While the trigger is held it spends
// fuel, shows the flame (particles and a trigger volume reaching up to 15 m, shortened by what it hits) and
// heats every person and damages every vehicle inside the flame once per physics step. An empty tank is
// refilled from the reserve after 2.5 seconds.
#pragma once

#include <memory>
#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ProjectSettings.h"
#include "game/core/services/DurationTimer.h"
#include "game/player/weapons/WeaponEvents.h"

namespace game {

class ParticlesGroup;
class TriggerStaySensor;

class FlamethrowerWeapon : public engine::MonoBehaviour, public WeaponEvents {
public:
    static constexpr float AmmoDecreaseSpeed = 16.0f;
    static constexpr float ReloadDuration = 2.5f;
    static constexpr float HumanHeatSpeed = 1.4f;
    static constexpr float VehicleDamagePerSec = 100.0f;

    bool infiniteAmmo = false;
    bool testRaycast = true;
    engine::Ref<ParticlesGroup> flameParticles;
    // At the nozzle; its local z scale is the flame's length.
    engine::Ref<engine::Transform> flameOuter;
    engine::Ref<TriggerStaySensor> flameCollider;
    engine::LayerMask layerMask = ~0u;
    float maxDistance = 15.0f;
    engine::Ref<engine::Transform> leftHandPosition;
    std::shared_ptr<engine::AudioClip> fireClip;
    std::shared_ptr<engine::AudioClip> reloadClip;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> owner;
    float ammo = 100.0f;  // fuel in the tank, 0..100
    int ammoReserve = 0;  // full tanks in reserve

    // IWeapon
    float Range() const override { return maxDistance; }
    engine::GameObject* GetGameObject() override { return gameObject(); }
    GunType GetGunType() const override { return GunType::Flamethrower; }
    bool IsAutomat() const override { return true; }
    void FocusMissileOuterTo(const engine::Vector3& target) override;
    void Shoot() override;
    engine::Transform* GetLeftHandPosition() override { return leftHandPosition.get(); }
    int GetAmmo() const override;
    void SetAmmo(int value) override { ammo = static_cast<float>(value); }
    void SetAmmoReserve(int value) override { ammoReserve = value; }
    int GetAmmoReserve() const override { return ammoReserve; }
    int GetAmmoCommonReserve() const override { return 10; }
    std::string GetGunName() const override { return "Flamethrower"; }
    bool Shooting() const override;
    void SetOwner(engine::GameObject* value) override { owner = value; }

    bool Reloading() const { return reloadTimer.Running(); }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<FlamethrowerWeapon>& t);

private:
    void OnFlameStay(engine::Collider* other);
    void SetFlameLength();

    // Runtime state
    float lastShootTime = -1.0f;
    std::unordered_set<const engine::Transform*> checkedFlameTransforms;
    DurationTimer reloadTimer;
};

}  // namespace game
