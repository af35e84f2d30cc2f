// Registers every type of game/ui by name; each theme folder lists its own.
#pragma once

namespace game {

void RegisterUiTypes();

}  // namespace game
