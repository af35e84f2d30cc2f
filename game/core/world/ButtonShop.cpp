/*
 * Opens the popup and asks for an ad only when it was closed, so repeated clicks on an open shop
 * bring no further ads.
 */
#include "game/core/world/ButtonShop.h"

#include "game/core/startup/AdsManager.h"

namespace game {

void ButtonShop::ClickMe() {
    if (!_popupShop || _popupShop->activeSelf())
        return;
    _popupShop->SetActive(true);
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowAds(false);
}

}  // namespace game
