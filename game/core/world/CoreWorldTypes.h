// Registers the core world types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCoreWorldTypes();

}  // namespace game
