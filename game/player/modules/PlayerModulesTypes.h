// Registers the player modules types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerModulesTypes();

}  // namespace game
