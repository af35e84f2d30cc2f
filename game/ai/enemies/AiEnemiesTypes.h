// Registers the ai enemies types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterAiEnemiesTypes();

}  // namespace game
