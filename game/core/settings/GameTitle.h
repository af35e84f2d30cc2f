// The edition of the game that this build plays; it chooses the player save's root key, the quests on
// offer and one reward rule.
#pragma once

#include <string>

#include "engine/data/EnumCodec.h"

namespace game {

enum class GameTitle {
    Unspecified = 0,
    Orrin = 1,
    Tessel = 2,
    Lathe = 3,
    Corvet = 4,
    Brisa = 5,
    Vessa = 6,
};

engine::EnumNames<GameTitle> DescribeEnum(GameTitle);

// What follows "SaveRoot" in the player save's key: nothing for the editions 0 to 2, which share one save.
std::string EditionSuffix(GameTitle title);

}  // namespace game
