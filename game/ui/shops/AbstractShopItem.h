// AbstractShopItem: an article on a shop carousel (a gun, the armor, a grenade or sticky-rocket pack, a
// skateboard). The base answers what every article is asked and runs the three user operations with their
// sounds and events; the concrete articles decide what buying, upgrading and selecting do, and pay and
// save themselves. Ownership and upgrades live in the save entities and are read anew on every query.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/services/Event.h"

namespace game {

class AbstractShopItemView;
class ShopSounds;

class AbstractShopItem : public engine::MonoBehaviour {
public:
    using ShopItemEventHandler = Event<AbstractShopItem*>;

    // Raised after a successful select, buy or upgrade, always after the operation's sound.
    ShopItemEventHandler OnSelect;
    ShopItemEventHandler OnBuy;
    ShopItemEventHandler OnUpgrade;

    std::string itemName;
    // The display name the labels show.
    std::string itemLabel;
    // Purchase price in the player's money.
    int price = 0;
    // The level the locked label shows.
    int minLevel = 0;
    // The price of each upgrade level; its length is the number of levels.
    std::vector<int> upgradePrices;
    engine::Ref<AbstractShopItemView> abstractShopItemView;

    // True while a carousel shows this article in front.
    bool Focused() const { return focused_; }
    void SetFocused(bool value) { focused_ = value; }

    virtual bool IsBuyed() = 0;
    virtual bool IsSelected() = 0;
    virtual bool IsLocked() = 0;
    virtual int GetUpgradeLevel() = 0;
    // The view class that shows the article, or none.
    virtual const engine::TypeInfo* GetViewType() = 0;
    virtual bool SelectItem() = 0;
    virtual bool BuyItem() = 0;
    virtual bool UpgradeItem() = 0;

    // Looks the scene's shop sounds up; articles that override it call it first.
    void Awake() override;

    // Owned and below the last upgrade level.
    bool IsUpgradable();
    // The next upgrade's price; 0 when the article is not upgradable.
    int GetUpgradePrice();

    void Buy();
    void Upgrade();
    void Select();

    ShopSounds* shopSounds() const { return shopSounds_.get(); }

    static void Describe(engine::TypeBuilder<AbstractShopItem>& t);

private:
    // Plays the buy sound and raises the event on success, the no-money sound on failure.
    void Conclude(bool succeeded, ShopItemEventHandler& event);

    // Runtime state
    engine::Ref<ShopSounds> shopSounds_;
    bool focused_ = false;
};

}  // namespace game
