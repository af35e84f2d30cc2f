#include "game/ui/shops/StickyRocketShopItem.h"

#include "game/core/saves/GunSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/throwables/StickyRocketController.h"

namespace game {

void StickyRocketShopItem::Describe(engine::TypeBuilder<StickyRocketShopItem>& t) {
    t.Base<AbstractShopItem>();
    engine::Field(t, "count", &StickyRocketShopItem::count);
}

void StickyRocketShopItem::Awake() {
    AbstractShopItem::Awake();
    saves = ServiceLocator::Get<SaveEntities>();
}

PlayerSaveEntity* StickyRocketShopItem::playerSave() const {
    return saves ? saves->PlayerSave() : nullptr;
}

GunSaveEntity* StickyRocketShopItem::save() const {
    PlayerSaveEntity* player = playerSave();
    return player ? player->GetGunSave(GunType::StickyRocket) : nullptr;
}

bool StickyRocketShopItem::IsBuyed() {
    GunSaveEntity* rockets = save();
    return rockets && rockets->buyed;
}

bool StickyRocketShopItem::UpgradeItem() {
    PlayerSaveEntity* player = playerSave();
    GunSaveEntity* rockets = save();
    if (!player || !rockets || !rockets->buyed || upgradePrices.empty() || player->score < upgradePrices[0])
        return false;
    player->score -= upgradePrices[0];
    player->Save(true);
    rockets->ammo += count;
    rockets->Save(false);
    if (PlayerModel* model = ServiceLocator::GetPlayerModel())
        if (engine::GameObject* o = model->GameObject())
            if (auto* launcher = o->GetComponent<StickyRocketController>())
                launcher->RefreshRocketCount();
    return true;
}

}  // namespace game
