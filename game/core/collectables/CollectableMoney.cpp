/*
 * Binds the money amount to a data field on top of the CollectableItem description.
 */
#include "game/core/collectables/CollectableMoney.h"

#include "engine/data/Field.h"

namespace game {

void CollectableMoney::Describe(engine::TypeBuilder<CollectableMoney>& t) {
    t.Base<CollectableItem>();
    engine::Field(t, "value", &CollectableMoney::value);
}

}  // namespace game
