// Registers the ui buttons types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiButtonsTypes();

}  // namespace game
