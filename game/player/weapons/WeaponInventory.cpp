/*
 * Decides which gun and grenade the player holds and keeps ammunition equal between the guns and
 * the saved game. Its entry list, playerSave->guns, gives both the switching order and what is
 * owned; the selection itself lives in the shot and grenade controllers. Amounts flow from save to
 * gun at Start and on each save event, and from gun to save on a timer and after a pick-up. Update
 * also starts and stops the gun and melee modules to suit the selection.
 */
#include "game/player/weapons/WeaponInventory.h"

#include <algorithm>

#include "game/core/saves/SavedNumbers.h"

#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/powers/MagicController.h"
#include "game/player/powers/MagicShield.h"
#include "game/player/throwables/StickyRocketController.h"
#include "game/player/weapons/CollectableGunLoad.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/ShotController.h"

namespace game {

namespace {

// Treats an absent module as not running, so callers need no null test of their own.
template <typename M>
bool Runs(const engine::Ref<M>& module) {
    return module && module->Running();
}

}  // namespace

void WeaponInventory::Describe(engine::TypeBuilder<WeaponInventory>& t) {
    engine::Field(t, "audioSource", &WeaponInventory::audioSource);
}

void WeaponInventory::Awake() {
    engine::GameObject* o = gameObject();
    magicShield = o->GetComponent<MagicShield>();
    magicController = o->GetComponent<MagicController>();
    shotController = CustomUnityExtensions::GetComponentSafe<ShotController>(o);
    advancedFightController = CustomUnityExtensions::GetComponentSafe<AdvancedFightController>(o);
    grenadeThrowController = CustomUnityExtensions::GetComponentSafe<GrenadeThrowController>(o);
    animatorHandler = CustomUnityExtensions::GetComponentSafe<PlayerAnimatorHandler>(o);
    characterModesHandler = CustomUnityExtensions::GetComponentSafe<CharacterModesHandler>(o);
    saves = ServiceLocator::Get<SaveEntities>();
    playerSave = saves ? saves->PlayerSave() : nullptr;
    // Each subscription made here is taken back in OnDestroy, since the save entries can outlive
    // this component.
    if (playerSave)
        for (const auto& gun : playerSave->guns)
            gun->OnSave.Add(this, &WeaponInventory::OnGunSave);
}

void WeaponInventory::OnDestroy() {
    if (saves && playerSave)
        for (const auto& gun : playerSave->guns)
            gun->OnSave.Remove(this, &WeaponInventory::OnGunSave);
}

// Done here and not in Awake because the guns are found through ShotController, which collects
// them in its own Awake.
void WeaponInventory::Start() {
    if (playerSave)
        for (const auto& gun : playerSave->guns)
            if (gun->IsGun())
                CopySaveIntoWeapon(*gun);
    saveSynchronizeTimer.Run(SaveSynchronizeInterval);
}

// Brings a save changed elsewhere into the gun; entries that are not guns are ignored.
void WeaponInventory::OnGunSave(AbstractSaveEntity* entity) {
    auto* save = dynamic_cast<GunSaveEntity*>(entity);
    if (save && save->IsGun())
        CopySaveIntoWeapon(*save);
}

void WeaponInventory::CopySaveIntoWeapon(const GunSaveEntity& save) {
    if (IWeapon* weapon = WeaponOf(save.GunType())) {
        weapon->SetAmmo(save.ammo);
        weapon->SetAmmoReserve(save.ammoReserve);
    }
}

IWeapon* WeaponInventory::WeaponOf(GunType type) const {
    return shotController ? shotController->GetWeapon(type) : nullptr;
}

GunType WeaponInventory::CurrentGun() const {
    return shotController ? shotController->gunType : GunType::Unknown;
}

GunType WeaponInventory::CurrentGrenade() const {
    return grenadeThrowController ? grenadeThrowController->grenadeType : GunType::Unknown;
}

void WeaponInventory::SetCurrentGun(GunType type) {
    if (shotController)
        shotController->gunType = type;
}

void WeaponInventory::Update() {
    // The shield and magic attacks put the gun away and give it back when they end.
    if (magicShield) {
        // magicShieldActive remembers the state already handled, so this runs once per activation.
        // The gun must be noted before it is put away.
        if (magicShield->Activated() && !magicShieldActive) {
            gunBeforeMagicShield = CurrentGun();
            // While a gun is held, Unknown matches no entry and the search ends with bare hands.
            // With bare hands the same call would take the first bought gun, hence the test.
            if (CurrentGun() != GunType::Unknown)
                SwitchToGun(GunType::Unknown);
            magicShieldActive = true;
            return;
        }
        // Set directly, because SwitchToGun would select the gun after the remembered one.
        if (!magicShield->Activated() && magicShieldActive) {
            SetCurrentGun(gunBeforeMagicShield);
            magicShieldActive = false;
        }
    }
    if (magicController) {
        // Follows the shield's pattern with its own flag and its own remembered gun.
        if (magicController->MagicRun() && !magicRun) {
            gunBeforeMagic = CurrentGun();
            if (CurrentGun() != GunType::Unknown)
                SwitchToGun(GunType::Unknown);
            magicRun = true;
            return;
        }
        if (!magicController->MagicRun() && magicRun) {
            SetCurrentGun(gunBeforeMagic);
            magicRun = false;
        }
    }

    // The order sets the priority: the laser hand stops both modules, a running grenade throw
    // leaves them as they are, and only then does the selected gun decide.
    if (animatorHandler && animatorHandler->LaserHandLayerWeight() > 0.0f) {
        if (Runs(shotController))
            shotController->Stop();
        if (Runs(advancedFightController))
            advancedFightController->Stop();
    } else if (!Runs(grenadeThrowController)) {
        // Melee is stopped before the gun module starts, so the two do not run together. In a mode
        // other than Default the gun stays selected but is not started, and this test starts it
        // once Default returns.
        if (CurrentGun() != GunType::Unknown) {
            if (Runs(advancedFightController))
                advancedFightController->Stop();
            if (shotController && !shotController->Running() && characterModesHandler &&
                characterModesHandler->GetRunningMode() == CharacterMode::Default)
                shotController->Run();
        } else if (Runs(shotController)) {
            shotController->Stop();
        }
    }

    // Firing changes only the gun's own counts, so they are polled at an interval instead of
    // written at each shot.
    if (saveSynchronizeTimer.Done()) {
        saveSynchronizeTimer.Run(SaveSynchronizeInterval);
        if (playerSave)
            for (const auto& gun : playerSave->guns)
                if (gun->IsGun())
                    SynchronizeGunSave(*gun, WeaponOf(gun->GunType()));
    }

    // Moves on when the selected grenade runs out. The loop must end after the switch, as
    // CurrentGrenade has changed and a later empty entry could match it. When no grenade is left
    // the selection becomes Unknown and this check rests.
    if (playerSave && grenadeThrowController && CurrentGrenade() != GunType::Unknown) {
        for (const auto& gun : playerSave->guns)
            if (gun->GunType() == CurrentGrenade() && gun->ammo == 0) {
                SwitchGrenade();
                break;
            }
    }
}

// Gun to save, the reverse of CopySaveIntoWeapon. An entry that is not bought is left alone,
// whatever its gun holds.
void WeaponInventory::SynchronizeGunSave(GunSaveEntity& save, IWeapon* weapon) {
    if (!weapon || !save.buyed)
        return;
    // Equal amounts end here, which keeps the timer from writing the save at every interval.
    if (save.ammo == weapon->GetAmmo() && save.ammoReserve == weapon->GetAmmoReserve())
        return;
    save.ammo = weapon->GetAmmo();
    save.ammoReserve = weapon->GetAmmoReserve();
    save.Save(true);
}

// For callers that hold just the entry; null and throwables are ignored.
void WeaponInventory::SynchronizeGunSave(GunSaveEntity* save) {
    if (save && save->IsGun())
        SynchronizeGunSave(*save, WeaponOf(save->GunType()));
}

void WeaponInventory::SwitchGun() {
    if (magicShield && magicShield->IsMovementBlocked())
        return;
    SwitchToGun(CurrentGun());
}

// Selects the bought gun after gunType, not gunType itself. With guns 1, 2 and 3 bought, passing 2
// selects 3, and passing 3 gives bare hands. From bare hands gun 1 is taken whatever the argument,
// so repeated SwitchGun calls cycle through all of them and bare hands.
void WeaponInventory::SwitchToGun(GunType gunType) {
    if (!playerSave)
        return;
    bool takeNext = CurrentGun() == GunType::Unknown;
    for (const auto& gun : playerSave->guns) {
        if (!gun->buyed || !gun->IsGun())
            continue;
        if (takeNext) {
            SetCurrentGun(gun->GunType());
            return;
        }
        if (gun->GunType() == gunType)
            takeNext = true;
    }
    SetCurrentGun(GunType::Unknown);
}

// Walks the same cycle backwards by remembering the last bought gun passed. With guns 1, 2 and 3,
// gun 3 goes to 2, gun 1 to bare hands, and bare hands to 3.
void WeaponInventory::SwitchGunBack() {
    if (!playerSave)
        return;
    const GunType current = CurrentGun();
    GunType previous = GunType::Unknown;
    for (const auto& gun : playerSave->guns) {
        if (!gun->buyed || !gun->IsGun())
            continue;
        if (gun->GunType() == current) {
            SetCurrentGun(previous);
            return;
        }
        previous = gun->GunType();
    }
    // Not reached: from bare hands (or a gun no longer bought) to the last bought gun.
    SetCurrentGun(previous);
}

// Unlike guns, grenades wrap without an empty-handed step: with 1, 2 and 3 in stock, 3 goes to 1.
// A selected grenade that has run out is skipped before it can be matched, so the first one in
// stock is taken; with none in stock the result is Unknown.
void WeaponInventory::SwitchGrenade() {
    if (!playerSave || !grenadeThrowController)
        return;
    const GunType current = CurrentGrenade();
    GunType first = GunType::Unknown;
    bool takeNext = current == GunType::Unknown;
    for (const auto& gun : playerSave->guns) {
        if (!gun->IsGrenade() || gun->ammo == 0)
            continue;
        if (first == GunType::Unknown)
            first = gun->GunType();
        if (takeNext) {
            grenadeThrowController->grenadeType = gun->GunType();
            return;
        }
        if (gun->GunType() == current)
            takeNext = true;
    }
    grenadeThrowController->grenadeType = first;
}

// A load with no save entry is dropped. For guns, the gun's counts change first and the save is
// then brought level with them.
void WeaponInventory::AddLoad(const GunLoad& gunLoad) {
    IWeapon* weapon = WeaponOf(gunLoad.gunType);
    GunSaveEntity* save = playerSave ? playerSave->GetGunSave(gunLoad.gunType) : nullptr;
    if (!save)
        return;
    if (!save->IsGun()) {
        AddThrowables(*save, gunLoad);
        return;
    }
    const bool wasBought = save->buyed;
    if (wasBought) {
        // A gun already owned takes the whole load into its reserve and keeps its loaded rounds,
        // while a new gun takes the load's two counts as they are.
        if (weapon)
            weapon->SetAmmoReserve(SaturatingAdd(weapon->GetAmmoReserve(), gunLoad.GetTotalAmmo()));
        OnCollectAmmo.Raise(gunLoad, weapon);
    } else {
        // Must precede SynchronizeGunSave, which ignores entries that are not bought.
        save->buyed = true;
        if (weapon) {
            weapon->SetAmmoReserve(gunLoad.reserveAmmo);
            weapon->SetAmmo(gunLoad.ammo);
        }
        OnCollectWeapon.Raise(gunLoad, weapon);
    }
    // Also covers a purchase with no gun under the character, where SynchronizeGunSave would
    // return without writing.
    if (!wasBought &&
        (!weapon || (save->ammo == weapon->GetAmmo() && save->ammoReserve == weapon->GetAmmoReserve())))
        save->Save(true);  // the amounts match, but the purchase must still be written
    else
        SynchronizeGunSave(*save, weapon);
}

void WeaponInventory::AddThrowables(GunSaveEntity& save, const GunLoad& gunLoad) {
    // Throwables and sticky rockets have no gun: their count is the save's own ammunition.
    save.buyed = true;
    // A broken crate's negative count takes nothing away.
    save.ammo = SaturatingAdd(std::max(save.ammo, 0), std::max(gunLoad.GetTotalAmmo(), 0));
    save.Save(true);
    // The first grenade picked up with none selected becomes the selected one; a selection already
    // made is kept.
    if (save.IsGrenade() && CurrentGrenade() == GunType::Unknown && grenadeThrowController)
        grenadeThrowController->grenadeType = save.GunType();
    else if (save.GunType() == GunType::StickyRocket)
        if (auto* rockets = gameObject()->GetComponent<StickyRocketController>())
            rockets->RefreshRocketCount();
    // Listeners get a null weapon for throwables, and the new count is already stored when they
    // are called.
    OnCollectAmmo.Raise(gunLoad, nullptr);
}

// Called for as long as the overlap lasts, not just on entry, so the pick-up has to be taken out
// of play by the first call that collects it.
void WeaponInventory::OnTriggerStay(engine::Collider* other) {
    if (!other || other->gameObject()->tag() != Tags::GunLoad)
        return;
    auto* pickUp = other->gameObject()->GetComponent<CollectableGunLoad>();
    if (!pickUp)
        return;
    // Gone at once, so a second physics step in this frame cannot collect it again.
    engine::GameObject* pickUpObject = pickUp->gameObject();
    pickUpObject->SetActive(false);
    pickUp->Collect();
    AddLoad(pickUp->gunLoad);
    // Comes after AddLoad, which still reads the load out of the pick-up.
    engine::Object::Destroy(pickUpObject);
    if (audioSource)
        audioSource->Play();
}

}  // namespace game
