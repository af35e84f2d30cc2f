// Registers the player powers types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerPowersTypes();

}  // namespace game
