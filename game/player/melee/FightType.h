// The character's melee weapon when no gun is out.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class FightType { Unarmed = 0, Hammer = 1 };

inline engine::EnumNames<FightType> DescribeEnum(FightType) {
    return {{FightType::Unarmed, "Unarmed"}, {FightType::Hammer, "Hammer"}};
}

}  // namespace game
