/*
 * Asks for the type descriptor of each core collectable, the base class ahead of the money pick-up
 * derived from it. A new collectable that data files should name needs its own line here.
 */
#include "game/core/collectables/CoreCollectablesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/collectables/CollectableArmorFactory.h"
#include "game/core/collectables/CollectableItem.h"
#include "game/core/collectables/CollectableMoney.h"
#include "game/core/collectables/CollectableMoneyFactory.h"
#include "game/core/collectables/HealBoxFactory.h"

namespace game {

void RegisterCoreCollectablesTypes() {
    engine::TypeOf<CollectableItem>();
    engine::TypeOf<CollectableMoney>();
    engine::TypeOf<CollectableMoneyFactory>();
    engine::TypeOf<CollectableArmorFactory>();
    engine::TypeOf<HealBoxFactory>();
}

}  // namespace game
