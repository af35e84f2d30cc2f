// The kinds of parked car a random draw can give.
#pragma once

#include "engine/data/EnumNames.h"

namespace game {

enum class CarType { Common = 0, Taxi = 1, Sport = 2 };

inline engine::EnumNames<CarType> DescribeEnum(CarType) {
    return {{CarType::Common, "Common"}, {CarType::Taxi, "Taxi"}, {CarType::Sport, "Sport"}};
}

}  // namespace game
