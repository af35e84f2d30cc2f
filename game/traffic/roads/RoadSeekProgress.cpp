/*
 * Turns a world position into a distance along the lane.
 */
#include "game/traffic/roads/RoadSeekProgress.h"

#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/TrafficRoute.h"

namespace game {

void RoadSeekProgress::UpdateStates(const RoadSegment& segment, const TrafficRoute& route,
                                    const engine::Vector3& position) {
    const float z = segment.GetDistance(position).z;
    // With Length 20, PreviousLength 10, NextLength 5 and z = 5, a positive lane gives 15 and an
    // opposite lane 20.
    Position = route.polarity == TrafficRoutePolarity::Opposite ? segment.NextLength + segment.Length - z
                                                                : z + segment.PreviousLength;
}

}  // namespace game
