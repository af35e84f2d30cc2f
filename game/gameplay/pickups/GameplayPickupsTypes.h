// Registers the gameplay pick-up types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterGameplayPickupsTypes();

}  // namespace game
