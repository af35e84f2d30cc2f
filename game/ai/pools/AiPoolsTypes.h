// Registers the ai pools types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterAiPoolsTypes();

}  // namespace game
