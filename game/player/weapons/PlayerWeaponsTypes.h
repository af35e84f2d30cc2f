// Registers the player weapons types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerWeaponsTypes();

}  // namespace game
