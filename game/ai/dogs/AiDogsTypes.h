// Registers the ai dogs types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterAiDogsTypes();

}  // namespace game
