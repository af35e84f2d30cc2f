// TrafficRoute: one lane of a road, a line parallel to the segments at `offset` along their right axis,
// driven from the first segment to the last (Positive) or back (Opposite). Positions along a lane are
// metres from its begin in its direction. Lanes only count the cars on them and waiting for them (the
// road seekers keep the counts); simple rules on other lanes' counts let junctions work without lights.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/traffic/roads/TrafficRoutePolarity.h"

namespace game {

class Road;
class RoadSegment;
class RouteConnector;

class TrafficRoute : public engine::MonoBehaviour {
public:
    // Lanes that must hold no car for this lane to be entered.
    std::vector<engine::Ref<TrafficRoute>> mustBeEmptyRoutes;
    // Lanes that must have no waiting car for this lane to be entered.
    std::vector<engine::Ref<TrafficRoute>> noWaiterRoutes;
    TrafficRoutePolarity polarity = TrafficRoutePolarity::Positive;
    // A sharp curve: cars take it at 0.75 of the segments' limits.
    bool sharpCurved = false;
    float offset = 0.0f;
    engine::Ref<Road> road;
    engine::Ref<RouteConnector> beginConnector;
    engine::Ref<RouteConnector> endConnector;

    // Runtime state: AI cars on this lane and waiting to enter it.
    int VehicleCount = 0;
    int WaiterCount = 0;

    RoadSegment* GetBeginSegment() const;
    RoadSegment* GetEndSegment() const;
    RoadSegment* GetNextSegment(const RoadSegment& segment) const;

    // x: sideways deviation from the lane centre (positive to the right of the driving direction);
    // z: distance left to the lane's end on this segment (negative once past it).
    engine::Vector3 GetSegmentRemainDistance(const RoadSegment& segment,
                                             const engine::Vector3& position) const;
    // Degrees: 0 along the lane, positive turned to the right of the driving direction.
    float GetDistanceAngle(const RoadSegment& segment, const engine::Vector3& direction) const;
    // position1 minus position2 in the segment's frame, seen in the driving direction (z > 0: ahead).
    engine::Vector3 GetRelativeDistance(const RoadSegment& segment, const engine::Vector3& position1,
                                        const engine::Vector3& position2) const;
    // The lane point at a position along the lane, and the segment it lies on; beyond the end it goes on
    // along the last segment.
    engine::Vector3 GetPosition(float position, RoadSegment*& segment) const;
    engine::Vector3 GetBeginPosition() const;
    engine::Vector3 GetEndPosition() const;
    // The lane point nearest to the reference, over every segment of the road.
    engine::Vector3 GetClosestPosition(const engine::Vector3& reference, RoadSegment*& segment) const;

    bool CanEnter() const;
    int GetNextRouteCount() const;
    TrafficRoute* GetNextRoute(int connectedRouteIndex) const;

    static void Describe(engine::TypeBuilder<TrafficRoute>& t);

private:
    bool positive() const { return polarity == TrafficRoutePolarity::Positive; }
};

}  // namespace game
