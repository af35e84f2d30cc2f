// Registers the gameplay interaction types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterGameplayInteractionTypes();

}  // namespace game
