// Registers the menu's types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiMenuTypes();

}  // namespace game
