/*
 * Sells guns, armor and ammunition, keeping the state in the saves rather than in the article, so
 * ownership is read afresh at each call. BuyItem handles armor and the first purchase of a gun,
 * UpgradeItem the further ammunition for something owned. Both make all their checks before
 * changing anything and return false on refusal. For weapons the gun's save is written before the
 * player is charged, and the player's controllers are updated last.
 */
#include "game/ui/shops/GunShopItem.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/core/saves/GunSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/ui/shops/GunShopView.h"

namespace game {

void GunShopItem::Describe(engine::TypeBuilder<GunShopItem>& t) {
    t.Base<AbstractShopItem>();
    engine::Field(t, "ammo", &GunShopItem::ammo);
    engine::Field(t, "gunType", &GunShopItem::gunType);
    engine::Field(t, "isArmor", &GunShopItem::isArmor);
}

void GunShopItem::Awake() {
    AbstractShopItem::Awake();
    saves = ServiceLocator::Get<SaveEntities>();
    if (!saves || gunType == GunType::Unknown)
        return;
    GunSaveEntity* save = gunSave();
    // Only guns get a template. For anything else prefabWeaponLauncher stays empty, and BuyItem
    // then refuses the article unless isArmor is set.
    if (!save || !save->IsGun())
        return;
    if (auto* container = ServiceLocator::Get<PrefabsContainer>(); container && container->gunPrefabs) {
        const auto& prefabs = container->gunPrefabs->GetSortedWeaponLauncherPrefabs();
        if (auto it = prefabs.find(gunType); it != prefabs.end())
            prefabWeaponLauncher = it->second;
    }
    if (!TemplateWeapon())
        engine::Debug::LogErrorFormat("Gun shop article '{0}': no gun template of type '{1}'.",
                                      gameObject()->name(), GunTypeName(gunType));
}

PlayerSaveEntity* GunShopItem::playerSave() const {
    return saves ? saves->PlayerSave() : nullptr;
}

// Null without a save service, without a player save or for the Unknown type, so callers must test
// the result.
GunSaveEntity* GunShopItem::gunSave() const {
    PlayerSaveEntity* save = playerSave();
    return save && gunType != GunType::Unknown ? save->GetGunSave(gunType) : nullptr;
}

IWeapon* GunShopItem::TemplateWeapon() const {
    return prefabWeaponLauncher ? prefabWeaponLauncher->GetComponent<IWeapon>() : nullptr;
}

bool GunShopItem::IsGun() const {
    GunSaveEntity* save = gunSave();
    return save && save->IsGun();
}

bool GunShopItem::IsBuyed() {
    if (isArmor) {
        // Full armor is 1.0; at 0.9 the armor counts as not owned and can be bought again.
        PlayerSaveEntity* save = playerSave();
        return save && save->armor >= 1.0f;
    }
    GunSaveEntity* save = gunSave();
    return save && save->buyed;
}

const engine::TypeInfo* GunShopItem::GetViewType() {
    return &engine::TypeOf<GunShopView>();
}

bool GunShopItem::SelectItem() {
    engine::Debug::LogWarningFormat("Gun shop article '{0}' cannot be selected.", gameObject()->name());
    return false;
}

bool GunShopItem::BuyItem() {
    PlayerSaveEntity* player = playerSave();
    if (!player)
        return false;
    if (isArmor) {
        // The price is the same however much armor is left: with armor 0.4, score 500 and price
        // 300, the purchase ends at armor 1.0 and score 200.
        if (player->armor >= 1.0f || player->score < price)
            return false;
        player->armor = 1.0f;
        player->score -= price;
        player->Save(true);
        return true;
    }
    GunSaveEntity* save = gunSave();
    IWeapon* weapon = TemplateWeapon();
    // A template is required because the gun's first ammunition and reserve are read from it.
    if (!save || save->buyed || player->score < price || !weapon)
        return false;
    save->buyed = true;
    save->ammo = weapon->GetAmmo();
    save->ammoReserve = weapon->GetAmmoCommonReserve();
    save->Save(false);
    player->score -= price;
    player->Save(true);
    // Without a player model the purchase still stands, since both saves are already written.
    if (PlayerModel* model = ServiceLocator::GetPlayerModel(); model && model->ShotController())
        model->ShotController()->gunType = gunType;
    return true;
}

bool GunShopItem::UpgradeItem() {
    PlayerSaveEntity* player = playerSave();
    GunSaveEntity* save = gunSave();
    // The empty test has to come before upgradePrices[0] is read. A score equal to the price is
    // enough.
    if (isArmor || !player || !save || !save->buyed || upgradePrices.empty() ||
        player->score < upgradePrices[0])
        return false;
    PlayerModel* model = ServiceLocator::GetPlayerModel();
    // Synchronized before the pack is added, so the addition counts from the synchronized numbers.
    if (model && model->WeaponInventory())
        model->WeaponInventory()->SynchronizeGunSave(save);
    // A gun's pack goes to the reserve: with ammo 7, reserve 20 and a pack of 10, the save holds 7
    // and 30. Other weapons get it straight in ammo.
    if (save->IsGun())
        save->ammoReserve += ammo;
    else
        save->ammo += ammo;
    save->Save(false);
    player->score -= upgradePrices[0];
    player->Save(true);
    if (model) {
        if (save->IsGrenade() && model->GrenadeThrowController())
            model->GrenadeThrowController()->grenadeType = gunType;
        else if (save->IsGun() && model->ShotController())
            model->ShotController()->gunType = gunType;
    }
    return true;
}

}  // namespace game
