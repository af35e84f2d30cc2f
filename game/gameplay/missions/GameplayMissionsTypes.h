// Registers the gameplay missions types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterGameplayMissionsTypes();

}  // namespace game
