// RoadSeekProgress: how far along its road a car has come: the distance, measured in its lane's driving
// direction from the lane's begin, of the projection of the car's reference point.
#pragma once

#include "engine/math/Vector3.h"

namespace game {

class RoadSegment;
class TrafficRoute;

class RoadSeekProgress {
public:
    float Position = 0.0f;

    // Measures the position on the segment of the lane.
    void UpdateStates(const RoadSegment& segment, const TrafficRoute& route, const engine::Vector3& position);
};

}  // namespace game
