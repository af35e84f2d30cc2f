// Registers every type of game/ai by name; each theme folder lists its own.
#pragma once

namespace game {

void RegisterAiTypes();

}  // namespace game
