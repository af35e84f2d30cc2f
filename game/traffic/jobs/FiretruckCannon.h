// Firetruck::Cannon: a fire truck's water cannon (or a tank's acid thrower). While its user presses, the jet
// grows 8 metres a second up to MaxDistance; the water cools burning cars until their fire is out, knocks
// people over and throws riders off bicycles and boards (acid sets people burning instead). It is also a
// weapon an AI gunner can hold: each Shoot keeps the jet on for 0.1 second.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/weapons/IWeapon.h"

namespace engine {
class Collider;
}

namespace game {

class TriggerStaySensor;

namespace Firetruck {

class Cannon : public engine::MonoBehaviour, public IWeapon {
public:
    static constexpr float GrowthSpeed = 8.0f;
    static constexpr float IdleDistance = 0.5f;
    static constexpr float ShotHoldTime = 0.1f;
    static constexpr float Damage = 5.0f;
    static constexpr float KnockSpeed = 4.0f;

    void Control(bool attackPressed);
    void Clear();
    float Distance() const { return distance; }

    // IWeapon
    float Range() const override { return MaxDistance; }
    engine::GameObject* GetGameObject() override { return gameObject(); }
    GunType GetGunType() const override { return GunType::AcidCannon; }
    bool IsAutomat() const override { return true; }
    void FocusMissileOuterTo(const engine::Vector3& target) override;
    void Shoot() override;
    engine::Transform* GetLeftHandPosition() override { return transform(); }
    void RegisterOnShot(const Callback& callback) override;
    void UnregisterOnShot(const Callback& callback) override;
    void RegisterOnReload(const Callback& callback) override;
    void UnregisterOnReload(const Callback& callback) override;
    int GetAmmo() const override { return ammo; }
    void SetAmmo(int value) override { ammo = value; }
    void SetAmmoReserve(int value) override { ammoReserves = value; }
    int GetAmmoReserve() const override { return ammoReserves; }
    int GetAmmoCommonReserve() const override { return commonAmmoReserves; }
    std::string GetGunName() const override { return gunName; }
    bool Shooting() const override { return isShooting; }
    void SetOwner(engine::GameObject* value) override { owner = value; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<Cannon>& t);

    // Editor-set
    engine::Ref<engine::Transform> waterFlowObject;
    engine::Ref<engine::ParticleSystem> waterFlowParticles;
    float MaxDistance = 10.0f;
    bool throwingAcid = false;
    std::string gunName;
    int commonAmmoReserves = 10;
    bool ignorePlayerRagdoll = false;

private:
    void OnJetStay(engine::Collider* other);
    void Knock(engine::GameObject* human, bool damage);

    // Runtime state
    std::vector<Callback> reloadCallback;
    std::vector<Callback> shotCallback;
    engine::Ref<TriggerStaySensor> triggerStaySensor;
    float distance = IdleDistance;
    bool isShooting = false;
    int ammo = 0;
    int ammoReserves = 0;
    engine::Ref<engine::GameObject> owner;
    std::unordered_set<const engine::Transform*> checkedCollisionTransforms;
    float fireCheckTimer = -1.0f;
};

}  // namespace Firetruck
}  // namespace game
