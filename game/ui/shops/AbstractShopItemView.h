// AbstractShopItemView: shows the article a carousel focuses (its name and price) and its buy button. The
// scene holds one view per shop kind, found as a service by its concrete class or as this base.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace game {

class AbstractShopItem;
class BuyShopItemButton;

class AbstractShopItemView : public engine::MonoBehaviour {
public:
    // May be absent.
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<AbstractShopItem> focusedItem;
    engine::Ref<BuyShopItemButton> buyButton;

    // Shows the buy button while the article can be bought or upgraded, writes the name and price, and
    // hands the article to the button.
    virtual void UpdateView();
    void Focus(AbstractShopItem* shopItem);

    // The focused article when it is a T, else none.
    template <typename T>
    T* GetFocusedItem() const {
        return dynamic_cast<T*>(focusedItem.get());
    }

    static void Describe(engine::TypeBuilder<AbstractShopItemView>& t);
};

}  // namespace game
