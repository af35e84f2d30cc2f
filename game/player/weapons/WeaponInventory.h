// WeaponInventory: the player's guns and throwables. It selects the current gun among the bought ones
// (ShotController::gunType) and the current throwable (GrenadeThrowController::grenadeType), puts the gun
// away for the magic shield and magic attacks, runs and stops the gun module, keeps the guns' ammunition and
// the gun saves in step (saves into guns whenever a gun save is saved, guns into saves every 2.4 seconds and
// at once after a pick-up) and collects ammunition pick-ups.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"
#include "game/player/weapons/GunLoad.h"
#include "game/player/weapons/GunType.h"

namespace game {

class AbstractSaveEntity;
class AdvancedFightController;
class CharacterModesHandler;
class GrenadeThrowController;
class GunSaveEntity;
class IWeapon;
class MagicController;
class MagicShield;
class PlayerAnimatorHandler;
class PlayerSaveEntity;
class SaveEntities;
class ShotController;

using GunLoadEventHandler = Event<const GunLoad&, IWeapon*>;

class WeaponInventory : public engine::MonoBehaviour {
public:
    WeaponInventory() = default;
    // A copy keeps the pick-up sound and finds its own parts when it is created.
    WeaponInventory(const WeaponInventory& other)
        : engine::MonoBehaviour(other), audioSource(other.audioSource) {}

    GunLoadEventHandler OnCollectAmmo;
    GunLoadEventHandler OnCollectWeapon;

    static constexpr float SaveSynchronizeInterval = 2.4f;

    // The pick-up sound.
    engine::Ref<engine::AudioSource> audioSource;

    // Selects the next bought gun; bare hands after the last. Refused while the shield holds the player.
    virtual void SwitchGun();
    // Selects the previous bought gun; bare hands before the first.
    virtual void SwitchGunBack();
    // Selects the bought gun that follows gunType (bare hands after the last).
    void SwitchToGun(GunType gunType);
    // Selects the next throwable that has ammunition, bought or not.
    void SwitchGrenade();
    // Gives the player a pick-up's contents: a gun's rounds go to the gun, throwables and sticky rockets
    // to their count in the save (a throwable picked up with none selected becomes the selection).
    void AddLoad(const GunLoad& gunLoad);
    // Copies that gun's ammunition into its save now (the gun shop calls it before it changes the save).
    void SynchronizeGunSave(GunSaveEntity* save);

    GunType CurrentGun() const;
    GunType CurrentGrenade() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerStay(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<WeaponInventory>& t);

private:
    void OnGunSave(AbstractSaveEntity* entity);
    void SetCurrentGun(GunType type);
    void CopySaveIntoWeapon(const GunSaveEntity& save);
    void SynchronizeGunSave(GunSaveEntity& save, IWeapon* weapon);
    void AddThrowables(GunSaveEntity& save, const GunLoad& gunLoad);
    IWeapon* WeaponOf(GunType type) const;

    // Runtime state
    engine::Ref<MagicShield> magicShield;
    engine::Ref<MagicController> magicController;
    engine::Ref<ShotController> shotController;
    engine::Ref<AdvancedFightController> advancedFightController;
    engine::Ref<GrenadeThrowController> grenadeThrowController;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<CharacterModesHandler> characterModesHandler;
    engine::Ref<SaveEntities> saves;
    PlayerSaveEntity* playerSave = nullptr;  // owned by saves
    DurationTimer saveSynchronizeTimer;
    GunType gunBeforeMagicShield = GunType::Unknown;
    GunType gunBeforeMagic = GunType::Unknown;
    bool magicShieldActive = false;
    bool magicRun = false;
};

}  // namespace game
