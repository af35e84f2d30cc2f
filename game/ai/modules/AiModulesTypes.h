// Registers the ai modules types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterAiModulesTypes();

}  // namespace game
