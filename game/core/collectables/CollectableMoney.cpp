#include "game/core/collectables/CollectableMoney.h"

#include "engine/core/Fields.h"

namespace game {

void CollectableMoney::Describe(engine::TypeBuilder<CollectableMoney>& t) {
    t.Base<CollectableItem>().Field(engine::MakeField("value", &CollectableMoney::value));
}

}  // namespace game
