// One entry of the parked cars' random draw: a kind of car and its threshold (0 to 1).
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/parking/CarType.h"

namespace game {

struct ProbabilityData {
    CarType Type = CarType::Common;
    float Probability = 0.0f;

    static void Describe(engine::TypeBuilder<ProbabilityData>& t);
};

}  // namespace game
