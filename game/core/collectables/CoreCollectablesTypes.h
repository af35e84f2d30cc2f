// Registers the core collectable types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCoreCollectablesTypes();

}  // namespace game
