// Registers the player motor types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerMotorTypes();

}  // namespace game
