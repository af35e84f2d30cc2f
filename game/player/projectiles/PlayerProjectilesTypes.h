// Registers the player projectiles types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerProjectilesTypes();

}  // namespace game
