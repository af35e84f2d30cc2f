#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

// The physical mode of a bicycle, gyroboard or skateboard.
enum class StreetVehicleMode {
    EmptyStanding = 0,  // parked upright
    Free = 1,           // lying loose
    Player = 2,         // ridden by the player
    AI = 3,             // ridden by an NPC
};

inline engine::EnumNames<StreetVehicleMode> DescribeEnum(StreetVehicleMode) {
    return {{StreetVehicleMode::EmptyStanding, "EmptyStanding"},
            {StreetVehicleMode::Free, "Free"},
            {StreetVehicleMode::Player, "Player"},
            {StreetVehicleMode::AI, "AI"}};
}

}  // namespace game
