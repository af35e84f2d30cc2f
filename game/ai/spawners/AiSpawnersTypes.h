// Registers the ai spawners types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterAiSpawnersTypes();

}  // namespace game
