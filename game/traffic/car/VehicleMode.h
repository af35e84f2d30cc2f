// VehicleMode: who controls a car or a motorbike.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class VehicleMode { Empty = 0, Player = 1, AI = 2 };

inline engine::EnumNames<VehicleMode> DescribeEnum(VehicleMode) {
    return {{VehicleMode::Empty, "Empty"}, {VehicleMode::Player, "Player"}, {VehicleMode::AI, "AI"}};
}

}  // namespace game
