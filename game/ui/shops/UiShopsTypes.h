// Registers the ui shops types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiShopsTypes();

}  // namespace game
