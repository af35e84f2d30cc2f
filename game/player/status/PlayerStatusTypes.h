// Registers the player status types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerStatusTypes();

}  // namespace game
