// SpeedType: the unit of a car's top speed.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class SpeedType { MPH = 0, KPH = 1 };

inline engine::EnumNames<SpeedType> DescribeEnum(SpeedType) {
    return {{SpeedType::MPH, "MPH"}, {SpeedType::KPH, "KPH"}};
}

}  // namespace game
