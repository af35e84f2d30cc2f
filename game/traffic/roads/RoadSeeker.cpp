/*
 * Tracks a car along the lane graph by measuring what is left of its segment and stepping on when
 * that turns negative. UpdateStates drives it: it changes segment or lane, has RefreshNext choose
 * what follows, registers the car as waiting near the lane's end and then renews the seek
 * position. The speed and look-ahead queries read the state it leaves, so they are only as fresh
 * as its last call. The lanes' counters are shared by all seekers, so each increment here needs
 * its matching decrement.
 */
#include "game/traffic/roads/RoadSeeker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "game/core/services/ServiceLocator.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/TrafficRoute.h"
#include "game/traffic/roads/VehiclesManager.h"

namespace game {

using engine::Vector3;

void RoadSeeker::Describe(engine::TypeBuilder<RoadSeeker>& t) {
    t.Base<AbstractAIScript>();
    engine::Field(t, "referencePoint", &RoadSeeker::referencePoint);
}

void RoadSeeker::Awake() {
    vehiclesManager = ServiceLocator::Get<VehiclesManager>();
}

void RoadSeeker::Start() {
    if (!route)
        return;
    road = route->road;
    RefreshNext();
    if (roadSegment)
        seekProgress.UpdateStates(*roadSegment, *route, ReferencePosition());
}

void RoadSeeker::OnEnable() {
    counted = true;
    if (route)
        ++route->VehicleCount;
}

void RoadSeeker::OnDisable() {
    if (route && counted)
        --route->VehicleCount;
    // Runs while counted is still true, otherwise the waiter count would not be given back.
    EndWaiting();
    counted = false;
}

void RoadSeeker::Connect(game::RoadSegment* segment, TrafficRoute* lane) {
    ChangeRoute(lane);
    road = lane ? lane->road : engine::Ref<game::Road>();
    roadSegment = segment;
    UpdateStates();
}

Vector3 RoadSeeker::UpdateStates() {
    return UpdateStates(GetSegmentRemainDistance());
}

Vector3 RoadSeeker::UpdateStates(Vector3 remain) {
    if (!route || !roadSegment)
        return remain;
    // At most one segment is passed per call; a car that overshot a short one catches up on later
    // calls.
    if (remain.z < 0.0f) {
        game::RoadSegment* next = route->GetNextSegment(*roadSegment);
        // The road's chain has ended, so the car moves to the chosen lane and its vehicle count
        // moves with it.
        if (!next && nextRoute) {
            ChangeRoute(nextRoute.get());
            road = route->road;
            next = route->GetBeginSegment();
        }
        if (next) {
            roadSegment = next;
            remain = GetSegmentRemainDistance();
        }
        RefreshNext();
        // Once the awaited lane is entered, RefreshNext has chosen the lane after it, so the two
        // differ and the waiting ends.
        if (waiterRoute && waiterRoute != nextRoute)
            EndWaiting();
    }
    // The empty waiterRoute check makes a car register once per wait, not on each update.
    if (nextRoute && remain.z < WaitingDistance && !waiterRoute && IsOnLastSegment()) {
        waiterRoute = nextRoute;
        if (routeReservationEnabled && counted)
            ++waiterRoute->WaiterCount;
    }
    seekProgress.UpdateStates(*roadSegment, *route, ReferencePosition());
    return remain;
}

Vector3 RoadSeeker::GetSegmentRemainDistance() const {
    if (!route || !roadSegment)
        return Vector3::zero;
    return route->GetSegmentRemainDistance(*roadSegment, ReferencePosition());
}

float RoadSeeker::GetDistanceAngle(const Vector3& direction) const {
    if (!roadSegment || !route)
        return 0.0f;
    return route->GetDistanceAngle(*roadSegment, direction);
}

Vector3 RoadSeeker::GetDirectionDistance(const Vector3& direction) const {
    if (!roadSegment)
        return direction;
    return roadSegment->transform()->InverseTransformDirection(direction);
}

float RoadSeeker::GetTresholdSpeed(float maxSpeed) const {
    if (!roadSegment)
        return maxSpeed;
    // On a sharp curve a segment limit of 14 becomes 10.5.
    const float limit = roadSegment->maxSpeed * (route && route->sharpCurved ? SharpCurveSpeed : 1.0f);
    return std::min(maxSpeed, limit);
}

float RoadSeeker::GetNextTresholdSpeed(float maxSpeed) const {
    if (!nextRoadSegment)
        return 0.0f;
    // The entry rules are asked again on each call, so a car held at 0 gets its speed back as soon
    // as the lane is clear.
    if (nextRoute && IsOnLastSegment()) {
        if (!nextRoute->CanEnter())
            return 0.0f;
        if (nextRoute->sharpCurved)
            return std::min(maxSpeed, SharpCurveSpeed * nextRoadSegment->maxSpeed);
    }
    return std::min(maxSpeed, nextRoadSegment->maxSpeed);
}

Vector3 RoadSeeker::GetForwardPosition(float distance, TrafficRoute*& lane,
                                       game::RoadSegment*& segment) const {
    lane = route.get();
    segment = nullptr;
    if (!route || !road)
        return Vector3::zero;
    // On a 100 m road, position 90 plus distance 25 gives 115, which is 15 m into the next lane.
    // Only one lane ahead is considered.
    const float position = seekProgress.Position + distance;
    if (position <= road->Length)
        return route->GetPosition(position, segment);
    if (!nextRoute) {
        segment = route->GetEndSegment();
        return route->GetEndPosition();
    }
    lane = nextRoute.get();
    return nextRoute->GetPosition(position - road->Length, segment);
}

engine::GameObject* RoadSeeker::GetNextVehicle(RoadSeeker*& nextSeeker) {
    nextSeeker = vehiclesManager ? vehiclesManager->GetNext(this, NextVehicleDistance) : nullptr;
    return nextSeeker ? nextSeeker->ComponentsRoot() : nullptr;
}

bool RoadSeeker::IsOnLastSegment() const {
    return route && roadSegment && roadSegment.get() == route->GetEndSegment();
}

void RoadSeeker::RefreshNext() {
    nextRoadSegment = route && roadSegment ? route->GetNextSegment(*roadSegment) : nullptr;
    nextRoute = nullptr;
    if (!route)
        return;
    const int count = route->GetNextRouteCount();
    // The upper bound is exclusive. With no way on, index 0 makes GetNextRoute return null, which
    // marks a dead end.
    nextRoute = route->GetNextRoute(count < 2 ? 0 : engine::Random::Range(0, count));
    // In mid-road the following segment is kept; only at the lane's end does the next lane's first
    // segment take its place.
    if (nextRoute && !nextRoadSegment)
        nextRoadSegment = nextRoute->GetBeginSegment();
}

void RoadSeeker::EnableRouteReservation(bool enable) {
    if (enable == routeReservationEnabled)
        return;
    routeReservationEnabled = enable;
    // A wait already under way is added or taken back at once, so that EndWaiting, which looks at
    // the new flag, stays in balance.
    if (waiterRoute && counted)
        waiterRoute->WaiterCount += enable ? 1 : -1;
}

Vector3 RoadSeeker::ReferencePosition() const {
    return (referencePoint ? referencePoint->transform() : transform())->position();
}

// The old lane's count is lowered before the pointer is replaced. While the seeker is disabled no
// counts change; OnEnable then counts the lane held at that time.
void RoadSeeker::ChangeRoute(TrafficRoute* lane) {
    if (counted && route)
        --route->VehicleCount;
    route = lane;
    if (counted && route)
        ++route->VehicleCount;
}

void RoadSeeker::EndWaiting() {
    if (waiterRoute && routeReservationEnabled && counted)
        --waiterRoute->WaiterCount;
    waiterRoute = nullptr;
}

}  // namespace game
