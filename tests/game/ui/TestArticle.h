// A shop article whose state and answers a test sets.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/shops/AbstractShopItem.h"

namespace uitest {

// An article whose state and answers the test sets; buying pays with `money` the way the shops do.
class TestArticle : public game::AbstractShopItem {
public:
    int money = 0;
    bool owned = false;
    bool selected = false;
    bool locked = false;
    int level = 0;
    bool selectAnswer = true;

    bool IsBuyed() override { return owned; }
    bool IsSelected() override { return selected; }
    bool IsLocked() override { return locked; }
    int GetUpgradeLevel() override { return level; }
    const engine::TypeInfo* GetViewType() override { return nullptr; }
    bool SelectItem() override {
        selected = selectAnswer;
        return selectAnswer;
    }
    bool BuyItem() override {
        if (owned || money < price)
            return false;
        money -= price;
        owned = true;
        return true;
    }
    bool UpgradeItem() override {
        const int cost = GetUpgradePrice();
        if (money < cost)
            return false;
        money -= cost;
        ++level;
        return true;
    }
};

}  // namespace uitest
