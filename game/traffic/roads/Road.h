// Road: a chain of straight segments from `firstRoadSegment` to `lastRoadSegment` carrying one or more lanes.
// When created it adds up its segments' lengths (the segments measure themselves first).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class RoadSegment;
class TrafficRoute;

class Road : public engine::MonoBehaviour {
public:
    // More segments than this on one road is a layout error.
    static constexpr int MaxSegments = 300;

    engine::Ref<RoadSegment> firstRoadSegment;
    engine::Ref<RoadSegment> lastRoadSegment;
    std::vector<engine::Ref<TrafficRoute>> routes;

    // Runtime state: the sum of the segments' lengths.
    float Length = 0.0f;

    void Awake() override;

    static void Describe(engine::TypeBuilder<Road>& t);
};

}  // namespace game
