// Registers the gameplay quests types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterGameplayQuestsTypes();

}  // namespace game
