// Registers the player melee types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerMeleeTypes();

}  // namespace game
