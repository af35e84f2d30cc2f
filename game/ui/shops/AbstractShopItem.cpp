/*
 * Runs buying, upgrading and selecting as fixed sequences around steps that derived classes
 * supply. The derived step does its work first and reports success; Conclude then turns that
 * result into a sound and, on success, an event, so listeners run after the change.
 */
#include "game/ui/shops/AbstractShopItem.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/ui/shops/AbstractShopItemView.h"
#include "game/ui/shops/ShopSounds.h"

namespace game {

void AbstractShopItem::Describe(engine::TypeBuilder<AbstractShopItem>& t) {
    engine::Field(t, "itemName", &AbstractShopItem::itemName);
    engine::Field(t, "itemLabel", &AbstractShopItem::itemLabel);
    engine::Field(t, "price", &AbstractShopItem::price);
    engine::Field(t, "minLevel", &AbstractShopItem::minLevel);
    engine::Field(t, "upgradePrices", &AbstractShopItem::upgradePrices);
    engine::Field(t, "abstractShopItemView", &AbstractShopItem::abstractShopItemView);
}

void AbstractShopItem::Awake() {
    shopSounds_ = ServiceLocator::Get<ShopSounds>();
}

// With three prices, levels 0, 1 and 2 can be upgraded and level 3 cannot.
bool AbstractShopItem::IsUpgradable() {
    return GetUpgradeLevel() < static_cast<int>(upgradePrices.size()) && IsBuyed();
}

// The current level is the index of the next price: at level 1 the prices 100 and 250 give 250.
int AbstractShopItem::GetUpgradePrice() {
    if (!IsUpgradable())
        return 0;
    const int level = GetUpgradeLevel();
    return level >= 0 ? upgradePrices[static_cast<size_t>(level)] : 0;
}

void AbstractShopItem::Buy() {
    Conclude(BuyItem(), OnBuy);
}

void AbstractShopItem::Upgrade() {
    if (!IsUpgradable()) {
        engine::Debug::LogWarning("Shop item is not upgradable.");
        return;
    }
    Conclude(UpgradeItem(), OnUpgrade);
}

// Selecting bypasses Conclude, so this base plays no sound for it, and a refusal is silent.
void AbstractShopItem::Select() {
    if (SelectItem())
        OnSelect.Raise(this);
}

void AbstractShopItem::Conclude(bool succeeded, ShopItemEventHandler& event) {
    ShopSounds* sounds = shopSounds_.get();
    if (!succeeded) {
        if (sounds)
            sounds->Play(sounds->NoMoneySound);
        return;
    }
    if (sounds)
        sounds->Play(sounds->buySound);
    event.Raise(this);
}

}  // namespace game
