// Registers the gameplay police types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterGameplayPoliceTypes();

}  // namespace game
