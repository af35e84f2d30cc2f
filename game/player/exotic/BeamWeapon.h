// BeamWeapon: a continuous beam shown while the trigger is held (Shoot at least every 0.1 s). What the beam
// does to what it touches belongs to the beam object; the weapon spends no ammunition.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "game/core/services/Event.h"
#include "game/player/weapons/IWeapon.h"

namespace game {

// Answers the weapon interface mostly from stored values: the ammunition setters neither clamp nor
// check what they are given, and firing does not depend on them.
class BeamWeapon : public engine::MonoBehaviour, public IWeapon {
public:
    // How long one Shoot keeps the beam on.
    static constexpr float HoldTime = 0.1f;

    Event<> reloadCallback;
    Event<> shotCallback;
    std::string gunName;
    int commonAmmoReserves = 10;
    // Played once over the audio source's own clip when the beam comes on; may be left empty.
    std::shared_ptr<engine::AudioClip> ActivatedSound;
    std::shared_ptr<engine::AudioClip> DeactivatedSound;
    // Optional; when unset, GetLeftHandPosition returns the weapon's own transform.
    engine::Ref<engine::Transform> leftHandPosition;
    // Hidden in Awake, then switched by Shoot and Update. When unset, the timer and sounds still
    // run.
    engine::Ref<engine::GameObject> beam;
    // Reported through Range(); Shoot and Update do not read it, so changing it does not resize
    // the beam.
    float range = 30.0f;
    int ammo = 0;
    int ammoReserves = 0;
    engine::Ref<engine::GameObject> owner;

    // IWeapon
    float Range() const override { return range; }
    engine::GameObject* GetGameObject() override { return gameObject(); }
    GunType GetGunType() const override { return GunType::Beam; }
    // The beam lasts only while Shoot is repeated, so the weapon must count as automatic.
    bool IsAutomat() const override { return true; }
    void FocusMissileOuterTo(const engine::Vector3& target) override;
    void Shoot() override;
    engine::Transform* GetLeftHandPosition() override;
    void RegisterOnShot(const Callback& callback) override { shotCallback.Add(callback); }
    void UnregisterOnShot(const Callback& callback) override { shotCallback.Remove(callback); }
    void RegisterOnReload(const Callback& callback) override { reloadCallback.Add(callback); }
    void UnregisterOnReload(const Callback& callback) override { reloadCallback.Remove(callback); }
    int GetAmmo() const override { return ammo; }
    void SetAmmo(int value) override { ammo = value; }
    void SetAmmoReserve(int value) override { ammoReserves = value; }
    int GetAmmoReserve() const override { return ammoReserves; }
    // A configured number that SetAmmoReserve does not change.
    int GetAmmoCommonReserve() const override { return commonAmmoReserves; }
    std::string GetGunName() const override { return gunName; }
    // Reads the hold timer and not the ammunition, so it is true even with ammo at 0.
    bool Shooting() const override { return timer > 0.0f; }
    void SetOwner(engine::GameObject* value) override { owner = value; }

    bool IsActive() const { return isActive; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<BeamWeapon>& t);

private:
    // Runtime state
    float timer = 0.0f;
    // Found in Awake; when it is null the beam works silently.
    engine::Ref<engine::AudioSource> audioSource;
    // True from the first Shoot until Update switches the beam off; it keeps repeated calls from
    // restarting the sounds.
    bool isActive = false;
};

}  // namespace game
