// Registers the core startup types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCoreStartupTypes();

}  // namespace game
