// StickyRocketShopItem: the gun shop's pack of sticky rockets. The rockets are owned from the start, so the
// article is only ever "upgraded": each purchase adds `count` rockets to the save and the player's launcher.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/ui/shops/AbstractShopItem.h"

namespace game {

class GunSaveEntity;
class PlayerSaveEntity;
class SaveEntities;

class StickyRocketShopItem : public AbstractShopItem {
public:
    int count = 5;

    void Awake() override;

    bool IsBuyed() override;
    bool IsSelected() override { return false; }
    bool IsLocked() override { return false; }
    int GetUpgradeLevel() override { return 0; }
    const engine::TypeInfo* GetViewType() override { return nullptr; }
    bool SelectItem() override { return false; }
    bool BuyItem() override { return false; }
    bool UpgradeItem() override;

    static void Describe(engine::TypeBuilder<StickyRocketShopItem>& t);

private:
    PlayerSaveEntity* playerSave() const;
    GunSaveEntity* save() const;

    // Runtime state
    engine::Ref<SaveEntities> saves;
};

}  // namespace game
