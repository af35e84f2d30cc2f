// Registers the garbage truck types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterTrafficGarbageTypes();

}  // namespace game
