// Registers the player controls types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerControlsTypes();

}  // namespace game
