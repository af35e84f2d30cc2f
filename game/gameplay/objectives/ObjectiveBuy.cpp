/*
 * Listens to one shop article while the objective is active and finishes on its first purchase or
 * upgrade, both of which lead to the same handler.
 */
#include "game/gameplay/objectives/ObjectiveBuy.h"

#include "engine/data/Field.h"
#include "game/ui/shops/AbstractShopItem.h"

namespace game {

void ObjectiveBuy::Describe(engine::TypeBuilder<ObjectiveBuy>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "itemToBuy", &ObjectiveBuy::itemToBuy);
}

void ObjectiveBuy::OnActivated() {
    if (!itemToBuy)
        return;
    // Dropping earlier handlers first keeps a repeated activation from subscribing twice.
    Unsubscribe();
    itemToBuy->OnBuy.Add(this, &ObjectiveBuy::OnBought);
    itemToBuy->OnUpgrade.Add(this, &ObjectiveBuy::OnBought);
}

void ObjectiveBuy::OnBought(AbstractShopItem*) {
    Finish();
    Unsubscribe();
}

void ObjectiveBuy::Unsubscribe() {
    if (!itemToBuy)
        return;
    itemToBuy->OnBuy.Remove(this, &ObjectiveBuy::OnBought);
    itemToBuy->OnUpgrade.Remove(this, &ObjectiveBuy::OnBought);
}

}  // namespace game
