// Registers the ui dialogs types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiDialogsTypes();

}  // namespace game
