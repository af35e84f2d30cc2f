// Registers the player effects types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerEffectsTypes();

}  // namespace game
