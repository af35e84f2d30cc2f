// Registers the gameplay garages types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterGameplayGaragesTypes();

}  // namespace game
