/*
 * Registers PCKeysController by asking for its type; AttackControl is not listed here.
 */
#include "game/player/controls/PlayerControlsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/controls/PCKeysController.h"

namespace game {

void RegisterPlayerControlsTypes() {
    engine::TypeOf<PCKeysController>();
}

}  // namespace game
