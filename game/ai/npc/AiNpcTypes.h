// Registers the ai npc types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterAiNpcTypes();

}  // namespace game
