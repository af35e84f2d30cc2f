// Registers the player cameras types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerCamerasTypes();

}  // namespace game
