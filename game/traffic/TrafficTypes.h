// Registers every type of game/traffic by name; each theme folder lists its own.
#pragma once

namespace game {

void RegisterTrafficTypes();

}  // namespace game
