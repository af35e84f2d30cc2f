/*
 * Translates between the road's segment chain and one lane on it, which lies sideways by offset
 * and may run against the chain. Polarity decides which end is the begin, which link leads on and
 * which sign a distance takes, so callers can think in driving direction alone. Seekers use the
 * measurements to follow the lane, CanEnter to hold at a junction and the connector queries to
 * choose the way on.
 */
#include "game/traffic/roads/TrafficRoute.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/RouteConnector.h"

namespace game {

using engine::Vector3;

void TrafficRoute::Describe(engine::TypeBuilder<TrafficRoute>& t) {
    engine::Field(t, "mustBeEmptyRoutes", &TrafficRoute::mustBeEmptyRoutes);
    engine::Field(t, "noWaiterRoutes", &TrafficRoute::noWaiterRoutes);
    engine::Field(t, "polarity", &TrafficRoute::polarity);
    engine::Field(t, "sharpCurved", &TrafficRoute::sharpCurved);
    engine::Field(t, "offset", &TrafficRoute::offset);
    engine::Field(t, "road", &TrafficRoute::road);
    engine::Field(t, "beginConnector", &TrafficRoute::beginConnector);
    engine::Field(t, "endConnector", &TrafficRoute::endConnector);
}

RoadSegment* TrafficRoute::GetBeginSegment() const {
    if (!road)
        return nullptr;
    return positive() ? road->firstRoadSegment.get() : road->lastRoadSegment.get();
}

RoadSegment* TrafficRoute::GetEndSegment() const {
    if (!road)
        return nullptr;
    return positive() ? road->lastRoadSegment.get() : road->firstRoadSegment.get();
}

RoadSegment* TrafficRoute::GetNextSegment(const RoadSegment& segment) const {
    return positive() ? segment.nextSegment.get() : segment.previousSegment.get();
}

// The result is 0 in x on the lane's centre and 0 in z at its end point, and z is negative beyond
// it. With Length 20, offset 3, endTangent 0.5 and a local position of x = 4, z = 15, a positive
// lane gives x = 1 and z = 20 - 15 - 1.5 = 3.5.
Vector3 TrafficRoute::GetSegmentRemainDistance(const RoadSegment& segment, const Vector3& position) const {
    const Vector3 local = segment.GetDistance(position) - Vector3(offset, 0.0f, 0.0f);
    if (positive())
        return {local.x, local.y, segment.Length - local.z - segment.endTangent * offset};
    // Driving the other way, right is the segment's left, so x changes sign, and the way left is
    // the distance back to the segment's start.
    return {-local.x, local.y, local.z + segment.beginTangent * offset};
}

float TrafficRoute::GetDistanceAngle(const RoadSegment& segment, const Vector3& direction) const {
    const Vector3 d = segment.transform()->InverseTransformDirection(direction);
    float angle = Vector3::Angle(Vector3::forward, d);
    // Heading straight down an opposite lane measures 180 and becomes 0. A car turned 30 degrees
    // to its right there measures 150 with d.x negative: 150 - 180 = -30, which the last line
    // flips to 30.
    if (!positive())
        angle -= 180.0f;
    return d.x < 0.0f ? -angle : angle;
}

Vector3 TrafficRoute::GetRelativeDistance(const RoadSegment& segment, const Vector3& position1,
                                          const Vector3& position2) const {
    // The lane offset would cancel out in the difference, so it is left out. A positive z means
    // position1 is ahead of position2 in driving direction.
    const Vector3 d = segment.GetDistance(position1) - segment.GetDistance(position2);
    return positive() ? d : -d;
}

Vector3 TrafficRoute::GetPosition(float position, RoadSegment*& segment) const {
    segment = GetBeginSegment();
    if (!segment)
        return Vector3::zero;
    // Bounded like the road's own set-up, so a looped chain cannot hang.
    for (int steps = 0; steps < Road::MaxSegments; ++steps) {
        RoadSegment* next = GetNextSegment(*segment);
        // Lengths 10, 20 and 5 with position 15 on a positive lane: 15 is past 10 but not past 30,
        // so the second segment is taken, 5 m from its start. On an opposite lane the walk starts
        // at the 5 m segment and ends on the same second one, 10 m from its start.
        const float passed = segment->Length + (positive() ? segment->PreviousLength : segment->NextLength);
        // Without a next segment the walk stays on the last one, so a position past the lane's end
        // gives a point on its straight extension.
        if (!next || position < passed)
            break;
        segment = next;
    }
    const engine::Transform* t = segment->transform();
    const float along =
        positive() ? position - segment->PreviousLength : segment->Length - position + segment->NextLength;
    return t->position() + t->forward() * along + t->right() * offset;
}

Vector3 TrafficRoute::GetBeginPosition() const {
    const RoadSegment* s = GetBeginSegment();
    if (!s)
        return Vector3::zero;
    const engine::Transform* t = s->transform();
    const Vector3 at = positive() ? t->position() : s->GetEndPosition();
    const float tangent = positive() ? s->beginTangent : s->endTangent;
    // The tangent shift is the one GetSegmentRemainDistance uses at a lane's end, so both agree on
    // where a slanted lane edge lies.
    return at + t->right() * offset - t->forward() * (tangent * offset);
}

Vector3 TrafficRoute::GetEndPosition() const {
    const RoadSegment* s = GetEndSegment();
    if (!s)
        return Vector3::zero;
    const engine::Transform* t = s->transform();
    const Vector3 at = positive() ? s->GetEndPosition() : t->position();
    const float tangent = positive() ? s->endTangent : s->beginTangent;
    return at + t->right() * offset - t->forward() * (tangent * offset);
}

Vector3 TrafficRoute::GetClosestPosition(const Vector3& reference, RoadSegment*& segment) const {
    segment = nullptr;
    Vector3 best = Vector3::zero;
    float bestDistance = 0.0f;
    int steps = 0;
    for (RoadSegment* s = road ? road->firstRoadSegment.get() : nullptr; s && steps < Road::MaxSegments;
         s = s->nextSegment.get(), ++steps) {
        const Vector3 point = s->GetClosestPosition(reference);
        const float distance = Vector3::Distance(point, reference);
        // The strict comparison keeps the earlier segment on a tie, as when the nearest point is
        // the joint of two segments.
        if (!segment || distance < bestDistance) {
            segment = s;
            best = point;
            bestDistance = distance;
        }
    }
    if (!segment)
        return Vector3::zero;
    // Nearness is judged on the road's axis and the lane offset added afterwards, so the point is
    // the lane's counterpart of the nearest axis point.
    return best + segment->transform()->right() * offset;
}

bool TrafficRoute::CanEnter() const {
    // One car on a listed lane is enough to refuse entry, while empty lists let cars in freely.
    for (const auto& route : mustBeEmptyRoutes)
        if (route && route->VehicleCount > 0)
            return false;
    for (const auto& route : noWaiterRoutes)
        if (route && route->WaiterCount > 0)
            return false;
    return true;
}

int TrafficRoute::GetNextRouteCount() const {
    if (!endConnector)
        return 0;
    if (endConnector->motherRoute.get() == this)
        return static_cast<int>(endConnector->childRoutes.size());
    // A child lane can only lead to the mother. The count is 1 even if that link is empty, so
    // callers must still check GetNextRoute for null.
    return 1;
}

TrafficRoute* TrafficRoute::GetNextRoute(int connectedRouteIndex) const {
    if (!endConnector)
        return nullptr;
    if (endConnector->motherRoute.get() == this) {
        const auto& children = endConnector->childRoutes;
        if (connectedRouteIndex < 0 || connectedRouteIndex >= static_cast<int>(children.size()))
            return nullptr;
        return children[static_cast<size_t>(connectedRouteIndex)].get();
    }
    // From a child lane the index is ignored.
    return endConnector->motherRoute.get();
}

}  // namespace game
