// The direction a lane is driven along its road's segments.
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class TrafficRoutePolarity {
    // From the road's first segment to its last.
    Positive = 0,
    // From the last segment to the first.
    Opposite = 1,
};

inline engine::EnumNames<TrafficRoutePolarity> DescribeEnum(TrafficRoutePolarity) {
    return {{TrafficRoutePolarity::Positive, "Positive"}, {TrafficRoutePolarity::Opposite, "Opposite"}};
}

}  // namespace game
