// GunShopItem: a gun shop article: a gun (bought once, then its ammunition), the armor (bought while not
// full) or a grenade pack (owned from the start, bought again and again). Purchases pay from the player's
// money and write the player save and the gun's save at once; their save events carry the change to the
// player's weapons and armor.
#pragma once

#include "engine/core/GameObject.h"
#include "game/player/weapons/GunType.h"
#include "game/ui/shops/AbstractShopItem.h"

namespace game {

class GunSaveEntity;
class IWeapon;
class PlayerSaveEntity;
class SaveEntities;

class GunShopItem : public AbstractShopItem {
public:
    // Rounds (guns) or pieces (grenades) one ammunition purchase adds.
    int ammo = 10;
    GunType gunType = GunType::Unknown;
    bool isArmor = false;

    void Awake() override;

    bool IsBuyed() override;
    bool IsSelected() override { return false; }
    bool IsLocked() override { return false; }
    // Always 0: the first upgrade price is the ammunition's, for ever.
    int GetUpgradeLevel() override { return 0; }
    const engine::TypeInfo* GetViewType() override;
    // Articles of the gun shop are not selected: logged, nothing changes.
    bool SelectItem() override;
    bool BuyItem() override;
    bool UpgradeItem() override;

    bool IsGun() const;
    GunSaveEntity* gunSave() const;
    PlayerSaveEntity* playerSave() const;

    static void Describe(engine::TypeBuilder<GunShopItem>& t);

private:
    IWeapon* TemplateWeapon() const;

    // Runtime state: the save service (owner of the saves) and the gun's template.
    engine::Ref<SaveEntities> saves;
    engine::Ref<engine::GameObject> prefabWeaponLauncher;
};

}  // namespace game
