// RoadSeeker: where an AI car is on the road network: its road, segment and lane, the lane it takes next
// (chosen at random at each connector), how far along the road it has come, and whether it waits to enter
// the next lane. It keeps the lanes' car and waiter counts that the junction rules read, and answers the
// driving controllers' questions about speed limits, the car's offset and heading against the lane and
// points ahead along it. It does not drive: the controllers update it in the physics step.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/traffic/roads/RoadSeekProgress.h"

namespace game {

class Road;
class RoadSegment;
class TrafficRoute;
class VehiclesManager;

class RoadSeeker : public AbstractAIScript {
public:
    // Distance before the end of a lane's last segment from which a car waits for its next lane.
    static constexpr float WaitingDistance = 20.0f;
    // Share of the segments' speed limits on sharp curves.
    static constexpr float SharpCurveSpeed = 0.75f;
    // How far ahead the car ahead is looked for.
    static constexpr float NextVehicleDistance = 30.0f;

    // The point of the car measured against the lane (the seeker's own object when not set).
    engine::Ref<engine::GameObject> referencePoint;

    game::Road* Road() const { return road.get(); }
    game::RoadSegment* RoadSegment() const { return roadSegment.get(); }
    TrafficRoute* Route() const { return route.get(); }
    TrafficRoute* NextRoute() const { return nextRoute.get(); }
    // The segment after the current one in the driving direction, or the next lane's first.
    game::RoadSegment* NextRoadSegment() const { return nextRoadSegment.get(); }
    // The next lane while the car is registered as waiting to enter it.
    TrafficRoute* WaiterRoute() const { return waiterRoute.get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Puts the car on a lane at a segment.
    void Connect(game::RoadSegment* segment, TrafficRoute* lane);
    // Moves the seeker on along the network from the reference point; returns the remaining distance
    // (x sideways off the lane centre, z left on the segment), measured again when the segment changed.
    engine::Vector3 UpdateStates();
    engine::Vector3 UpdateStates(engine::Vector3 segmentRemainDistance);
    engine::Vector3 GetSegmentRemainDistance() const;
    float GetSeekPosition() const { return seekProgress.Position; }
    // Degrees off the driving direction, positive to the right; 0 without a segment.
    float GetDistanceAngle(const engine::Vector3& direction) const;
    // The direction in the current segment's frame.
    engine::Vector3 GetDirectionDistance(const engine::Vector3& direction) const;
    // The speed limit here, and at the next segment (0 at a dead end or before a lane that cannot be
    // entered), capped by maxSpeed.
    float GetTresholdSpeed(float maxSpeed) const;
    float GetNextTresholdSpeed(float maxSpeed) const;
    // The lane point `distance` metres ahead of the seek position, on this lane or the next; at a dead end
    // the lane's end point.
    engine::Vector3 GetForwardPosition(float distance, TrafficRoute*& lane,
                                       game::RoadSegment*& segment) const;
    // The root object of the car ahead (and its seeker), or nothing.
    engine::GameObject* GetNextVehicle(RoadSeeker*& nextSeeker);
    bool IsOnLastSegment() const;
    // Chooses the next segment and lane.
    void RefreshNext();

    bool RouteReservationEnabled() const { return routeReservationEnabled; }
    void SetRouteReservationEnabled(bool enable) { EnableRouteReservation(enable); }
    // Whether this car's waiting counts in its next lane's waiter count.
    void EnableRouteReservation(bool enable);

    static void Describe(engine::TypeBuilder<RoadSeeker>& t);

private:
    engine::Vector3 ReferencePosition() const;
    void ChangeRoute(TrafficRoute* lane);
    void EndWaiting();

    // Runtime state
    engine::Ref<VehiclesManager> vehiclesManager;
    engine::Ref<game::Road> road;
    engine::Ref<game::RoadSegment> roadSegment;
    engine::Ref<TrafficRoute> route;
    engine::Ref<game::RoadSegment> nextRoadSegment;
    engine::Ref<TrafficRoute> nextRoute;
    engine::Ref<TrafficRoute> waiterRoute;
    RoadSeekProgress seekProgress;
    bool routeReservationEnabled = true;
    // Between OnEnable and OnDisable: the seeker counts on its lanes.
    bool counted = false;
};

}  // namespace game
