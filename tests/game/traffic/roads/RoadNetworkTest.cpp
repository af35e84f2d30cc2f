// The road network: lengths set up when the network is created, lane geometry, junction rules and the
// burning-car spot search.
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Random.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/RoadsContainer.h"
#include "game/traffic/roads/RouteConnector.h"
#include "game/traffic/roads/TrafficRoute.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

// Builds small road networks from lists of points. Segments are child objects of their road and
// linked in both directions, and lanes are added to a finished road, so one road can carry lanes
// of either polarity.
class RoadNetworkTest : public test_support::EngineTest {
protected:
    // A road through the points (its last segment ends at the last point), built at once so that every
    // object exists before the first Awake, as in a loaded scene.
    Road* MakeRoad(const std::vector<Vector3>& points, GameObject* parent = nullptr) {
        // The list needs at least two points, since the first and last segments are used below
        // without a check.
        runtime.BeginConstruction();
        GameObject* object = Make("Road", parent);
        Road* road = object->AddComponent<Road>();
        std::vector<RoadSegment*> segments;
        // Each point but the last starts a segment, so four points give three segments.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            GameObject* s = Make("Segment " + std::to_string(i), object);
            s->transform()->SetPosition(points[i]);
            segments.push_back(s->AddComponent<RoadSegment>());
            segments.back()->road = road;
        }
        // The links need a second pass because a segment's next one does not exist yet while the
        // first loop runs. The outer links of the first and last segments stay null, which marks
        // the road's ends.
        for (size_t i = 0; i < segments.size(); ++i) {
            if (i > 0)
                segments[i]->previousSegment = segments[i - 1];
            if (i + 1 < segments.size())
                segments[i]->nextSegment = segments[i + 1];
        }
        // The last segment faces its end point; its end lies straight ahead.
        RoadSegment* last = segments.back();
        last->transform()->LookAt(points.back());
        // The end point is in the segment's own space, where forward is z. A last segment from
        // {10, 0, 5} to {10, 0, 25} gets {0, 0, 20}, wherever it stands and whichever way it
        // faces.
        last->endPoint = Vector3(0, 0, Vector3::Distance(points[points.size() - 2], points.back()));
        // Both ends must be set before construction ends, because the lengths are worked out from
        // them when the objects wake.
        road->firstRoadSegment = segments.front();
        road->lastRoadSegment = last;
        runtime.EndConstruction();
        return road;
    }
    // The offset is measured along the segments' right axis for both polarities. That is why the
    // tests give Opposite lanes a negative offset: it puts them on the right-hand side of their
    // own driving direction.
    TrafficRoute* AddLane(Road* road, TrafficRoutePolarity polarity, float offset) {
        auto* lane = Make("Lane", road->gameObject())->AddComponent<TrafficRoute>();
        lane->road = road;
        lane->polarity = polarity;
        lane->offset = offset;
        road->routes.emplace_back(lane);
        return lane;
    }
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
};

TEST_F(RoadNetworkTest, SegmentsFaceTheirNextAndTheRoadAddsTheLengthsBothWays) {
    Road* single = MakeRoad({{0, 0, 0}, {0, 0, 12}});
    RoadSegment* only = single->firstRoadSegment.get();
    EXPECT_FLOAT_EQ(only->Length, 12.0f);
    EXPECT_FLOAT_EQ(only->PreviousLength, 0.0f);
    EXPECT_FLOAT_EQ(only->NextLength, 0.0f);
    EXPECT_FLOAT_EQ(single->Length, 12.0f);

    // The segments are 10, 5 and 20 m long. A segment's previous and next lengths leave out its
    // own, so the middle one has 10 m before it and 20 m after it, and the three values add up to
    // the road's 35 m.
    Road* bent = MakeRoad({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {10, 0, 25}});
    RoadSegment* a = bent->firstRoadSegment.get();
    RoadSegment* b = a->nextSegment.get();
    RoadSegment* c = bent->lastRoadSegment.get();
    ExpectNear(a->transform()->forward(), Vector3::right);
    ExpectNear(b->transform()->forward(), Vector3::forward);
    EXPECT_FLOAT_EQ(a->Length, 10.0f);
    EXPECT_FLOAT_EQ(b->Length, 5.0f);
    EXPECT_FLOAT_EQ(c->Length, 20.0f);
    EXPECT_FLOAT_EQ(bent->Length, 35.0f);
    EXPECT_FLOAT_EQ(b->PreviousLength, 10.0f);
    EXPECT_FLOAT_EQ(b->NextLength, 20.0f);
    EXPECT_FLOAT_EQ(c->PreviousLength, 15.0f);
    EXPECT_FLOAT_EQ(a->NextLength, 25.0f);
    ExpectNear(c->GetEndPosition(), {10, 0, 25});
    // The point is projected onto the segment's line, dropping its height and side distance. One
    // that lies before the start, as in the next check, is clamped to the start.
    ExpectNear(a->GetClosestPosition({4, 3, -2}), {4, 0, 0});
    ExpectNear(a->GetClosestPosition({-5, 0, 0}), {0, 0, 0});
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(RoadNetworkTest, ARoadOfMoreThan300SegmentsIsReported) {
    std::vector<Vector3> points;
    for (int i = 0; i <= 302; ++i)
        points.emplace_back(0.0f, 0.0f, static_cast<float>(i));
    // The 303 points make 302 segments of 1 m, two more than the limit.
    Road* road = MakeRoad(points);
    EXPECT_EQ(log.Count(LogType::Error, "Limit 300 segments per road exceeded."), 1);
    // The forward pass stopped after the 301st segment and no backward pass ran.
    EXPECT_FLOAT_EQ(road->Length, 301.0f);
    // A backward pass would have left about 300 m on the first segment, so zero on both ends shows
    // that it was skipped.
    EXPECT_FLOAT_EQ(road->lastRoadSegment->NextLength, 0.0f);
    EXPECT_FLOAT_EQ(road->firstRoadSegment->NextLength, 0.0f);
}

TEST_F(RoadNetworkTest, LanePositionsOnBothPolarities) {
    // Along +x: the right axis is -z, so a lane at offset 2 lies at z = -2.
    Road* road = MakeRoad({{0, 0, 0}, {10, 0, 0}, {30, 0, 0}});
    // Both lanes share segments of 10 m and 20 m but count their distance from opposite ends. On
    // the positive lane 15 m is 5 m into the second segment; on the opposite lane 25 m uses up the
    // 20 m segment and ends at x = 30 - 25 = 5 in the first.
    TrafficRoute* positive = AddLane(road, TrafficRoutePolarity::Positive, 2.0f);
    TrafficRoute* opposite = AddLane(road, TrafficRoutePolarity::Opposite, -2.0f);
    RoadSegment* first = road->firstRoadSegment.get();
    RoadSegment* last = road->lastRoadSegment.get();

    RoadSegment* at = nullptr;
    ExpectNear(positive->GetPosition(0.0f, at), {0, 0, -2});
    EXPECT_EQ(at, first);
    ExpectNear(positive->GetPosition(15.0f, at), {15, 0, -2});
    EXPECT_EQ(at, last);
    ExpectNear(positive->GetPosition(35.0f, at), {35, 0, -2});  // beyond the end: on along the last segment
    ExpectNear(opposite->GetPosition(0.0f, at), {30, 0, 2});
    EXPECT_EQ(at, last);
    ExpectNear(opposite->GetPosition(25.0f, at), {5, 0, 2});
    EXPECT_EQ(at, first);

    EXPECT_EQ(positive->GetBeginSegment(), first);
    EXPECT_EQ(opposite->GetBeginSegment(), last);
    // The next segment follows the driving direction, so for an Opposite lane it is the road's
    // previous one.
    EXPECT_EQ(opposite->GetNextSegment(*last), first);
    ExpectNear(positive->GetBeginPosition(), {0, 0, -2});
    ExpectNear(positive->GetEndPosition(), {30, 0, -2});
    ExpectNear(opposite->GetBeginPosition(), {30, 0, 2});
    ExpectNear(opposite->GetEndPosition(), {0, 0, 2});

    // Only the distance along the road is taken from the point. Its side distance is replaced by
    // the lane's offset, so z = 7 becomes -2.
    ExpectNear(positive->GetClosestPosition({12, 0, 7}, at), {12, 0, -2});
    EXPECT_EQ(at, last);
    ExpectNear(opposite->GetClosestPosition({3, 0, 0}, at), {3, 0, 2});
    EXPECT_EQ(at, first);
}

TEST_F(RoadNetworkTest, DistancesAndAnglesAreSeenFromTheDrivingDirection) {
    Road* road = MakeRoad({{0, 0, 0}, {0, 0, 20}});
    RoadSegment* segment = road->firstRoadSegment.get();
    // The tangents slant the segment's ends, so lanes at different offsets end at different
    // places. With 0.5 at the end, the lane at offset 2 stops at z = 19 and the one at -2 begins
    // at z = 21.
    segment->endTangent = 0.5f;
    segment->beginTangent = 0.25f;
    TrafficRoute* positive = AddLane(road, TrafficRoutePolarity::Positive, 2.0f);
    TrafficRoute* opposite = AddLane(road, TrafficRoutePolarity::Opposite, -2.0f);

    // Exactly on the positive lane at the segment's start.
    ExpectNear(positive->GetSegmentRemainDistance(*segment, {2, 0, 0}), {0, 0, 20.0f - 0.5f * 2.0f});
    // Half a metre right of the opposite lane's centre (its right is -x), 5 m from its end.
    ExpectNear(opposite->GetSegmentRemainDistance(*segment, {-2.5f, 1, 5}), {0.5f, 1, 5.0f + 0.25f * -2.0f});
    ExpectNear(positive->GetEndPosition(), {2, 0, 20.0f - 0.5f * 2.0f});
    ExpectNear(opposite->GetBeginPosition(), {-2, 0, 20.0f + 0.5f * 2.0f});

    // Zero means facing along the lane's driving direction, and a positive angle is a turn to the
    // driver's right. For the opposite lane right is -x, so {-1, 0, -1} gives 45 degrees and {1,
    // 0, -1} gives -45.
    EXPECT_NEAR(positive->GetDistanceAngle(*segment, Vector3::forward), 0.0f, 1e-3f);
    EXPECT_NEAR(opposite->GetDistanceAngle(*segment, Vector3::back), 0.0f, 1e-3f);
    EXPECT_NEAR(positive->GetDistanceAngle(*segment, {1, 0, 1}), 45.0f, 1e-3f);
    EXPECT_NEAR(opposite->GetDistanceAngle(*segment, {-1, 0, -1}), 45.0f, 1e-3f);
    EXPECT_NEAR(opposite->GetDistanceAngle(*segment, {1, 0, -1}), -45.0f, 1e-3f);

    ExpectNear(positive->GetRelativeDistance(*segment, {0, 0, 8}, {0, 0, 3}), {0, 0, 5});
    // The result is the first point minus the second in the driver's axes. Here the plain
    // difference is {-1, 0, -5}, and driving the other way flips both signs.
    ExpectNear(opposite->GetRelativeDistance(*segment, {0, 0, 3}, {1, 0, 8}), {1, 0, 5});
}

TEST_F(RoadNetworkTest, JunctionRulesAndConnectors) {
    Road* in = MakeRoad({{0, 0, 0}, {0, 0, 10}});
    Road* left = MakeRoad({{0, 0, 10}, {-10, 0, 20}});
    Road* right = MakeRoad({{0, 0, 10}, {10, 0, 20}});
    Road* out = MakeRoad({{0, 0, 20}, {0, 0, 30}});
    TrafficRoute* lane = AddLane(in, TrafficRoutePolarity::Positive, 2.0f);
    TrafficRoute* turnLeft = AddLane(left, TrafficRoutePolarity::Positive, 0.0f);
    TrafficRoute* turnRight = AddLane(right, TrafficRoutePolarity::Positive, 0.0f);
    TrafficRoute* exit = AddLane(out, TrafficRoutePolarity::Positive, 2.0f);

    EXPECT_TRUE(lane->CanEnter());
    EXPECT_EQ(lane->GetNextRouteCount(), 0);
    EXPECT_EQ(lane->GetNextRoute(0), nullptr);

    // A connector works in both directions. The mother route leads to all the children, as here,
    // while a child leads to the mother alone, as in the merge below.
    auto* split = Make("Split")->AddComponent<RouteConnector>();
    split->motherRoute = lane;
    split->childRoutes = {turnLeft, turnRight};
    lane->endConnector = split;
    auto* merge = Make("Merge")->AddComponent<RouteConnector>();
    merge->motherRoute = exit;
    merge->childRoutes = {turnLeft};
    turnLeft->endConnector = merge;
    EXPECT_EQ(lane->GetNextRouteCount(), 2);
    EXPECT_EQ(lane->GetNextRoute(1), turnRight);
    EXPECT_EQ(lane->GetNextRoute(2), nullptr);
    EXPECT_EQ(turnLeft->GetNextRouteCount(), 1);
    EXPECT_EQ(turnLeft->GetNextRoute(0), exit);

    // The two lists block on different counts: a must-be-empty lane on its cars, a no-waiter lane
    // on the cars waiting for it. Each is raised alone below to show that either one is enough.
    turnLeft->mustBeEmptyRoutes = {turnRight};
    turnLeft->noWaiterRoutes = {exit};
    EXPECT_TRUE(turnLeft->CanEnter());
    turnRight->VehicleCount = 1;
    EXPECT_FALSE(turnLeft->CanEnter());
    turnRight->VehicleCount = 0;
    exit->WaiterCount = 2;
    EXPECT_FALSE(turnLeft->CanEnter());
    exit->VehicleCount = 3;  // cars on a no-waiter lane do not matter
    exit->WaiterCount = 0;
    EXPECT_TRUE(turnLeft->CanEnter());
}

TEST_F(RoadNetworkTest, TheContainerFindsABurningCarSpotAwayFromThePlayer) {
    runtime.BeginConstruction();
    GameObject* network = Make("Roads");
    auto* container = network->AddComponent<RoadsContainer>();
    runtime.EndConstruction();
    Road* near = MakeRoad({{0, 0, 0}, {0, 0, 20}}, network);
    Road* far = MakeRoad({{0, 0, 300}, {0, 0, 320}, {0, 0, 340}}, network);
    AddLane(near, TrafficRoutePolarity::Positive, 2.0f);
    TrafficRoute* back = AddLane(far, TrafficRoutePolarity::Opposite, -2.0f);
    GameObject* hidden = Make("Hidden", network);
    hidden->SetActive(false);
    hidden->AddComponent<Road>();
    // The roads were put under the container after its construction had ended, so it is woken
    // again by hand to gather them. The inactive road must not be among them.
    container->Awake();
    ASSERT_EQ(container->roads.size(), 2u);

    Random::InitState(7);
    RoadSegment* segment = nullptr;
    TrafficRoute* route = nullptr;
    Vector3 position;
    Quaternion rotation;
    // The near road lies within 200 m of the player, so only the far one qualifies. The spot is
    // the middle of its first segment, z = 310 between 300 and 320, moved to the lane's side and
    // turned to its driving direction.
    ASSERT_TRUE(container->GetCarInFirePosition(Vector3::zero, 200.0f, segment, route, position, rotation));
    EXPECT_EQ(segment, far->firstRoadSegment.get());
    EXPECT_EQ(route, back);
    ExpectNear(position, {-2, 0, 310});  // along +z the right axis is +x
    ExpectNear(rotation * Vector3::forward, Vector3::back);

    // At 1000 m both roads are too close. The outputs still hold the spot found above, so the
    // checks below show that a failed search clears them instead of leaving old values.
    EXPECT_FALSE(container->GetCarInFirePosition(Vector3::zero, 1000.0f, segment, route, position, rotation));
    EXPECT_EQ(segment, nullptr);
    EXPECT_EQ(route, nullptr);
    ExpectNear(position, Vector3::zero);
    EXPECT_EQ(rotation, Quaternion::identity);
}

}  // namespace
