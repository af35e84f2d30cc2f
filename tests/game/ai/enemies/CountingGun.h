// A gun for the AI tests that counts its shots and remembers where its mount pointed.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/player/weapons/IWeapon.h"

namespace aitest {

using namespace engine;

// A gun that counts its shots and remembers where its mount pointed.
class CountingGun : public MonoBehaviour, public game::IWeapon {
public:
    float range = 50.0f;
    game::GunType type = game::GunType::Minigun;
    int shots = 0;
    Vector3 aimedAlong;

    float Range() const override { return range; }
    GameObject* GetGameObject() override { return gameObject(); }
    game::GunType GetGunType() const override { return type; }
    bool IsAutomat() const override { return true; }
    void FocusMissileOuterTo(const Vector3&) override {}
    void Shoot() override {
        ++shots;
        aimedAlong = transform()->forward();
    }
    Transform* GetLeftHandPosition() override { return nullptr; }
    void RegisterOnShot(const Callback&) override {}
    void UnregisterOnShot(const Callback&) override {}
    void RegisterOnReload(const Callback&) override {}
    void UnregisterOnReload(const Callback&) override {}
    int GetAmmo() const override { return 0; }
    void SetAmmo(int) override {}
    void SetAmmoReserve(int) override {}
    int GetAmmoReserve() const override { return 0; }
    int GetAmmoCommonReserve() const override { return 0; }
    std::string GetGunName() const override { return "gun"; }
    bool Shooting() const override { return false; }
    void SetOwner(GameObject*) override {}
};

}  // namespace aitest
