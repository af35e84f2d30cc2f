// Registers the player character types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerCharacterTypes();

}  // namespace game
