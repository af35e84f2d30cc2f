// Registers the ui hud types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterUiHudTypes();

}  // namespace game
