// Registers the gameplay objectives types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterGameplayObjectivesTypes();

}  // namespace game
