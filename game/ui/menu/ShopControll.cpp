/*
 * Adds a reward to the player's score and hides the dialog, both from the callback handed to the
 * rewarded ad, so nothing is added when WatchVideo merely returns. Without an ads manager the
 * dialog stays open.
 */
#include "game/ui/menu/ShopControll.h"

#include "engine/core/GameObject.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/startup/AdsManager.h"

namespace game {

void ShopControll::Describe(engine::TypeBuilder<ShopControll>& t) {
    t.Method("WatchVideo", &ShopControll::WatchVideo);
    t.Method("Close", &ShopControll::Close);
}

void ShopControll::Awake() {
    saves = ServiceLocator::Get<SaveEntities>();
}

void ShopControll::WatchVideo(int value) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads)
        return;
    // The callback may run after the dialog is gone, so it holds a Ref and checks it before
    // touching any member.
    engine::Ref<ShopControll> self = this;
    ads->ShowRewarded([self, value] {
        ShopControll* dialog = self.get();
        if (!dialog)
            return;
        if (PlayerSaveEntity* save = dialog->saves ? dialog->saves->PlayerSave() : nullptr) {
            save->score += value;
            save->Save(true);
        }
        dialog->gameObject()->SetActive(false);
    });
}

void ShopControll::Close() {
    gameObject()->SetActive(false);
}

}  // namespace game
