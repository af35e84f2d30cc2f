// Registers the core saves types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCoreSavesTypes();

}  // namespace game
