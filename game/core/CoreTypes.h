// Registers every type of game/core by name; each theme folder lists its own.
#pragma once

namespace game {

void RegisterCoreTypes();

}  // namespace game
