// Registers the ui hangar types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiHangarTypes();

}  // namespace game
