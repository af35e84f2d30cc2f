// Registers the gameplay dogs types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterGameplayDogsTypes();

}  // namespace game
