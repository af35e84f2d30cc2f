/*
 * Passes each throwable component to the type registry in one call. It has to run before data that
 * names these types is loaded, and a new throwable component needs its own line here.
 */
#include "game/player/throwables/PlayerThrowablesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/throwables/GrenadeMesh.h"
#include "game/player/throwables/MolotovExplosion.h"
#include "game/player/throwables/MolotovSoundBreak.h"
#include "game/player/throwables/StickyRocket.h"
#include "game/player/throwables/StickyRocketController.h"

namespace game {

void RegisterPlayerThrowablesTypes() {
    engine::TypeOf<GrenadeMesh>();
    engine::TypeOf<MolotovExplosion>();
    engine::TypeOf<MolotovSoundBreak>();
    engine::TypeOf<StickyRocket>();
    engine::TypeOf<StickyRocketController>();
}

}  // namespace game
