/*
 * Asks for the type of SaveEntities, the one type registered here.
 */
#include "game/core/saves/CoreSavesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/saves/SaveEntities.h"

namespace game {

void RegisterCoreSavesTypes() {
    engine::TypeOf<SaveEntities>();
}

}  // namespace game
