// Registers every type of game/gameplay by name; each theme folder lists its own.
#pragma once

namespace game {

void RegisterGameplayTypes();

}  // namespace game
