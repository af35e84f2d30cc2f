// LockedShopItemLabel: tells at which level a locked article becomes available.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace game {

class AbstractShopItem;

class LockedShopItemLabel : public engine::MonoBehaviour {
public:
    void Awake() override;
    // Writes "Available at level <minLevel>".
    void SetItem(AbstractShopItem* shopItem);

    static void Describe(engine::TypeBuilder<LockedShopItemLabel>& t);

    // Runtime state: the label beside this component.
    engine::Ref<engine::Text> label;
};

}  // namespace game
