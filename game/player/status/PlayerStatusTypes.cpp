/*
 * Registers the status types one by one; a new type needs its own TypeOf line here to be included.
 */
#include "game/player/status/PlayerStatusTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/status/Armor.h"
#include "game/player/status/CrimeManager.h"
#include "game/player/status/ItemsCollector.h"

namespace game {

void RegisterPlayerStatusTypes() {
    engine::TypeOf<CrimeManager>();
    engine::TypeOf<ItemsCollector>();
    engine::TypeOf<Armor>();
}

}  // namespace game
