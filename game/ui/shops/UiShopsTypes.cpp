#include "game/ui/shops/UiShopsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/shops/AbstractShopItemView.h"
#include "game/ui/shops/BuyShopItemButton.h"
#include "game/ui/shops/ClothesShoppingZone.h"
#include "game/ui/shops/ExitShoppingButton.h"
#include "game/ui/shops/FocusedGunShopItem.h"
#include "game/ui/shops/GunShopButton.h"
#include "game/ui/shops/GunShopItem.h"
#include "game/ui/shops/GunShopView.h"
#include "game/ui/shops/GunSliderControl.h"
#include "game/ui/shops/LockedShopItemLabel.h"
#include "game/ui/shops/SelectShopItemButton.h"
#include "game/ui/shops/ShopSounds.h"
#include "game/ui/shops/ShoppingZone.h"
#include "game/ui/shops/SkateShopItem.h"
#include "game/ui/shops/SkateShopView.h"
#include "game/ui/shops/SkateShoppingZone.h"
#include "game/ui/shops/SkateSliderControl.h"
#include "game/ui/shops/SlideGunShopButton.h"
#include "game/ui/shops/StickyRocketShopItem.h"

namespace game {

void RegisterUiShopsTypes() {
    engine::TypeOf<ShopSounds>();
    engine::TypeOf<AbstractShopItemView>();
    engine::TypeOf<BuyShopItemButton>();
    engine::TypeOf<SelectShopItemButton>();
    engine::TypeOf<LockedShopItemLabel>();
    engine::TypeOf<GunSliderControl>();
    engine::TypeOf<ShoppingZone>();
    engine::TypeOf<ClothesShoppingZone>();
    engine::TypeOf<GunShopItem>();
    engine::TypeOf<StickyRocketShopItem>();
    engine::TypeOf<GunShopView>();
    engine::TypeOf<FocusedGunShopItem>();
    engine::TypeOf<SlideGunShopButton>();
    engine::TypeOf<ExitShoppingButton>();
    engine::TypeOf<GunShopButton>();
    engine::TypeOf<SkateShopItem>();
    engine::TypeOf<SkateShopView>();
    engine::TypeOf<SkateSliderControl>();
    engine::TypeOf<SkateShoppingZone>();
}

}  // namespace game
