// AIVehicleMode: which AI controller drives a car: lane following, driving to a target, or direct
// commands of a service-car script.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class AIVehicleMode { Common = 0, Target = 1, Manual = 2 };

inline engine::EnumNames<AIVehicleMode> DescribeEnum(AIVehicleMode) {
    return {{AIVehicleMode::Common, "Common"},
            {AIVehicleMode::Target, "Target"},
            {AIVehicleMode::Manual, "Manual"}};
}

}  // namespace game
