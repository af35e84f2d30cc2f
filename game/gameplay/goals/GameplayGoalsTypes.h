// Registers the gameplay goals types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterGameplayGoalsTypes();

}  // namespace game
