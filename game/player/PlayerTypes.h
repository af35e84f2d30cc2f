// Registers every type of game/player by name; each theme folder lists its own.
#pragma once

namespace game {

void RegisterPlayerTypes();

}  // namespace game
