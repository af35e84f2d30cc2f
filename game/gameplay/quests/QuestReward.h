// The money a quest pays at its start or its finish.
#pragma once

#include "engine/core/TypeRegistry.h"

namespace game {

struct QuestReward {
    int Amount = 0;

    static void Describe(engine::TypeBuilder<QuestReward>& t);
};

}  // namespace game
