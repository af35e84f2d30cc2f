/*
 * Copies the money template and stamps the amount on the copy's CollectableMoney, so that one
 * template serves drops of different worth.
 */
#include "game/core/collectables/CollectableMoneyFactory.h"

#include "engine/data/Field.h"
#include "game/core/collectables/CollectableMoney.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/TemplateCopy.h"

namespace game {

void CollectableMoneyFactory::Describe(engine::TypeBuilder<CollectableMoneyFactory>& t) {
    engine::Field(t, "moneyPrefab", &CollectableMoneyFactory::moneyPrefab);
}

CollectableMoney* CollectableMoneyFactory::Create(int value) {
    engine::GameObject* copy = CopyTemplate(moneyPrefab, *this, "moneyPrefab");
    // Without a copy there is nothing to stamp; the caller gets null and must check for it.
    if (!copy)
        return nullptr;
    auto* money = CustomUnityExtensions::GetComponentSafe<CollectableMoney>(copy);
    if (money)
        money->value = value;
    return money;
}

}  // namespace game
