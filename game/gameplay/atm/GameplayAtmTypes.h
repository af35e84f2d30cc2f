// Registers the gameplay ATM types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterGameplayAtmTypes();

}  // namespace game
