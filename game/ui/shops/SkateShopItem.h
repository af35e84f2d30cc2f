// SkateShopItem: a skateboard of the skate shop. A board is never owned: each purchase, paid through the
// zone that sells it, places one more beside the shop.
#pragma once

#include <string>

#include "game/ui/shops/AbstractShopItem.h"

namespace game {

class SkateShoppingZone;

class SkateShopItem : public AbstractShopItem {
public:
    // The skateboard template's id.
    std::string tid;

    const std::string& ID() const { return tid; }
    void Initialize(SkateShoppingZone* shop) { zone = shop; }

    bool IsBuyed() override { return false; }
    bool IsSelected() override { return false; }
    bool IsLocked() override { return false; }
    int GetUpgradeLevel() override { return 0; }
    const engine::TypeInfo* GetViewType() override;
    bool SelectItem() override { return true; }
    bool BuyItem() override;
    bool UpgradeItem() override { return true; }

    static void Describe(engine::TypeBuilder<SkateShopItem>& t);

private:
    // Runtime state
    engine::Ref<SkateShoppingZone> zone;
};

}  // namespace game
