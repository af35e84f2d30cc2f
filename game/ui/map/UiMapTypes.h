// Registers the ui map types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiMapTypes();

}  // namespace game
