// The game, quest and dog settings assets ("Settings/GameSettings", "Settings/QuestSettings",
// "Settings/DogSettings"), loaded together the first time any of them is asked for. They are loaded again
// only when the content they came from has gone (a new runtime, as in tests).
#pragma once

#include "game/core/settings/DogSettings.h"
#include "game/core/settings/GameSettings.h"
#include "game/core/settings/QuestSettings.h"

namespace game {

class SettingsManager {
public:
    SettingsManager() = delete;

    // Each is null, with the loading error logged, when its asset is missing or broken.
    static game::GameSettings* GameSettings();
    static game::QuestSettings* QuestSettings();
    static game::DogSettings* DogSettings();
};

}  // namespace game
