// The road seeker: following a lane across segments and connectors with the lane counts, waiting for the
// next lane and the reservation switch, speed limits ahead, points ahead and the car's measure against the
// lane, on a small network: a road north that splits into a straight road and a sharp right turn; the
// straight road leads into the Opposite lane of a road laid out from its far end.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/traffic/roads/RouteConnector.h"
#include "tests/game/traffic/TrafficScene.h"

using namespace engine;
using namespace game;

namespace {

class RoadSeekerTest : public traffictest::TrafficScene {
protected:
    RoadSeekerTest() {
        Random::InitState(5);
        Road* a = MakeRoad({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
        Road* b = MakeRoad({{0, 0, 100}, {0, 0, 160}});
        Road* c = MakeRoad({{0, 0, 100}, {30, 0, 130}});
        Road* d = MakeRoad({{0, 0, 220}, {0, 0, 160}});
        north = AddLane(a, TrafficRoutePolarity::Positive, 0.0f);
        straight = AddLane(b, TrafficRoutePolarity::Positive, 0.0f);
        turn = AddLane(c, TrafficRoutePolarity::Positive, 0.0f);
        back = AddLane(d, TrafficRoutePolarity::Opposite, 0.0f);
        b->firstRoadSegment->maxSpeed = 10.0f;
        c->firstRoadSegment->maxSpeed = 8.0f;
        turn->sharpCurved = true;
        split = Make("Split")->AddComponent<RouteConnector>();
        split->motherRoute = north;
        split->childRoutes = {straight, turn};
        north->endConnector = split;
        auto* merge = Make("Merge")->AddComponent<RouteConnector>();
        merge->motherRoute = back;
        merge->childRoutes = {straight};
        straight->endConnector = merge;
    }
    // A car under an inactive holder, connected to the lane at the point, then let start, as the traffic
    // spawner does; the AI object carries the seeker, the car's root is its reference point.
    RoadSeeker* MakeCar(TrafficRoute* lane, RoadSegment* segment, const Vector3& at) {
        GameObject* holder = Make("Holder");
        holder->SetActive(false);
        car = Make("Car", holder);
        car->transform()->SetPosition(at);
        auto* seeker = Make("AI", car)->AddComponent<RoadSeeker>();
        seeker->referencePoint = car;
        seeker->Connect(segment, lane);
        car->transform()->SetParent(nullptr);
        Step();
        seeker->UpdateStates();
        return seeker;
    }
    // Moves the car and lets the seeker follow.
    Vector3 DriveTo(RoadSeeker* seeker, const Vector3& at) {
        car->transform()->SetPosition(at);
        return seeker->UpdateStates();
    }

    TrafficRoute* north = nullptr;
    TrafficRoute* straight = nullptr;
    TrafficRoute* turn = nullptr;
    TrafficRoute* back = nullptr;
    RouteConnector* split = nullptr;
    GameObject* car = nullptr;
};

TEST_F(RoadSeekerTest, ACarFollowsItsLaneAcrossSegmentsAndIntoTheNextLane) {
    RoadSeeker* seeker = MakeCar(north, north->road->firstRoadSegment.get(), {0, 0, 10});
    EXPECT_EQ(seeker->ComponentsRoot(), car);
    EXPECT_EQ(seeker->Road(), north->road.get());
    EXPECT_EQ(north->VehicleCount, 1);
    EXPECT_FLOAT_EQ(seeker->GetSeekPosition(), 10.0f);
    EXPECT_EQ(seeker->NextRoadSegment(), north->road->lastRoadSegment.get());
    ASSERT_NE(seeker->NextRoute(), nullptr);

    // Past the first segment's end: the second segment, the same lane.
    Vector3 remain = DriveTo(seeker, {1, 0, 60});
    EXPECT_EQ(seeker->RoadSegment(), north->road->lastRoadSegment.get());
    EXPECT_FLOAT_EQ(remain.z, 40.0f);
    EXPECT_FLOAT_EQ(remain.x, 1.0f);
    EXPECT_FLOAT_EQ(seeker->GetSeekPosition(), 60.0f);
    EXPECT_TRUE(seeker->IsOnLastSegment());
    EXPECT_EQ(seeker->WaiterRoute(), nullptr);

    // 15 m before the lane's end it waits for the next lane.
    TrafficRoute* next = seeker->NextRoute();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(seeker->NextRoadSegment(), next->GetBeginSegment());
    DriveTo(seeker, {0, 0, 85});
    EXPECT_EQ(seeker->WaiterRoute(), next);
    EXPECT_EQ(next->WaiterCount, 1);

    // Past the end: on the next lane, counted there, no longer waiting.
    DriveTo(seeker, next == straight ? Vector3(0, 0, 101) : Vector3(0.70710678f, 0, 100.70710678f));
    EXPECT_EQ(seeker->Route(), next);
    EXPECT_EQ(seeker->Road(), next->road.get());
    EXPECT_EQ(north->VehicleCount, 0);
    EXPECT_EQ(next->VehicleCount, 1);
    EXPECT_EQ(next->WaiterCount, 0);
    EXPECT_EQ(seeker->WaiterRoute(), nullptr);
    EXPECT_NEAR(seeker->GetSeekPosition(), 1.0f, 1e-3f);
}

TEST_F(RoadSeekerTest, IntoAnOppositeLaneTheSeekPositionRunsAgainstTheSegments) {
    RoadSeeker* seeker = MakeCar(straight, straight->road->firstRoadSegment.get(), {0, 0, 150});
    EXPECT_EQ(seeker->NextRoute(), back);
    EXPECT_EQ(seeker->WaiterRoute(), back);
    EXPECT_EQ(back->WaiterCount, 1);
    DriveTo(seeker, {0, 0, 161});
    EXPECT_EQ(seeker->Route(), back);
    EXPECT_EQ(seeker->RoadSegment(), back->road->lastRoadSegment.get());
    EXPECT_EQ(back->VehicleCount, 1);
    EXPECT_EQ(straight->VehicleCount, 0);
    EXPECT_EQ(back->WaiterCount, 0);
    EXPECT_NEAR(seeker->GetSeekPosition(), 1.0f, 1e-3f);
    // A dead end ahead: no next lane, no next segment, nothing to wait for.
    EXPECT_EQ(seeker->NextRoute(), nullptr);
    EXPECT_EQ(seeker->NextRoadSegment(), nullptr);
    EXPECT_FLOAT_EQ(seeker->GetNextTresholdSpeed(30.0f), 0.0f);
    // Facing the driving direction (+z here) is 0 degrees, turned east is to the right; a metre east of the
    // lane is a metre to its right.
    EXPECT_NEAR(seeker->GetDistanceAngle(Vector3::forward), 0.0f, 1e-3f);
    EXPECT_NEAR(seeker->GetDistanceAngle({1, 0, 1}), 45.0f, 1e-3f);
    const Vector3 remain = DriveTo(seeker, {1, 0, 170});
    EXPECT_NEAR(remain.x, 1.0f, 1e-3f);
    EXPECT_NEAR(remain.z, 50.0f, 1e-3f);
    // Past the dead end it stays on the lane's last segment.
    EXPECT_LT(DriveTo(seeker, {0, 0, 230}).z, 0.0f);
    EXPECT_EQ(seeker->Route(), back);
}

TEST_F(RoadSeekerTest, BothLanesOfASplitAreChosen) {
    RoadSeeker* seeker = MakeCar(north, north->road->lastRoadSegment.get(), {0, 0, 60});
    int straightOn = 0, turned = 0;
    for (int i = 0; i < 100; ++i) {
        seeker->RefreshNext();
        straightOn += seeker->NextRoute() == straight;
        turned += seeker->NextRoute() == turn;
    }
    EXPECT_EQ(straightOn + turned, 100);
    EXPECT_GT(straightOn, 20);
    EXPECT_GT(turned, 20);
}

TEST_F(RoadSeekerTest, TheReservationSwitchAndDisablingChangeTheCounts) {
    split->childRoutes = {straight};
    RoadSeeker* seeker = MakeCar(north, north->road->lastRoadSegment.get(), {0, 0, 90});
    ASSERT_EQ(seeker->WaiterRoute(), straight);
    EXPECT_EQ(straight->WaiterCount, 1);
    seeker->EnableRouteReservation(false);
    EXPECT_EQ(straight->WaiterCount, 0);
    seeker->SetRouteReservationEnabled(false);
    EXPECT_EQ(straight->WaiterCount, 0);
    EXPECT_FALSE(seeker->RouteReservationEnabled());
    seeker->EnableRouteReservation(true);
    EXPECT_EQ(straight->WaiterCount, 1);
    seeker->EnableRouteReservation(true);
    EXPECT_EQ(straight->WaiterCount, 1);

    seeker->SetEnabled(false);
    EXPECT_EQ(north->VehicleCount, 0);
    EXPECT_EQ(straight->WaiterCount, 0);
    EXPECT_EQ(seeker->WaiterRoute(), nullptr);
    // A disabled seeker counts nowhere, also when it is moved to another lane.
    seeker->Connect(straight->road->firstRoadSegment.get(), straight);
    EXPECT_EQ(straight->VehicleCount, 0);
    seeker->SetEnabled(true);
    EXPECT_EQ(straight->VehicleCount, 1);
    EXPECT_EQ(north->VehicleCount, 0);
}

TEST_F(RoadSeekerTest, SpeedLimitsHereAndAhead) {
    TrafficRoute* blocker =
        AddLane(MakeRoad({{50, 0, 0}, {50, 0, 10}}), TrafficRoutePolarity::Positive, 0.0f);
    struct Case {
        const char* name;
        TrafficRoute* child;  // the only lane the split leads to
        bool blocked;         // the child must wait for a car on another lane
        float z;              // where the car is on the north lane
        float expected;
    };
    const Case cases[] = {
        {"before a straight lane", straight, false, 60, 10},
        {"before a sharp curve", turn, false, 60, 0.75f * 8},
        {"before a lane that cannot be entered", straight, true, 60, 0},
        {"on the first segment, the next segment's limit", straight, true, 10, 14},
    };
    for (const Case& c : cases) {
        split->childRoutes = {c.child};
        c.child->mustBeEmptyRoutes.clear();
        if (c.blocked)
            c.child->mustBeEmptyRoutes = {blocker};
        blocker->VehicleCount = c.blocked ? 1 : 0;
        RoadSeeker* seeker = MakeCar(north, north->road->firstRoadSegment.get(), {0, 0, c.z});
        seeker->RefreshNext();
        EXPECT_FLOAT_EQ(seeker->GetNextTresholdSpeed(30.0f), c.expected) << c.name;
        EXPECT_FLOAT_EQ(seeker->GetNextTresholdSpeed(5.0f), std::min(5.0f, c.expected)) << c.name;
        EXPECT_FLOAT_EQ(seeker->GetTresholdSpeed(30.0f), 14.0f) << c.name;
        Object::DestroyImmediate(car);
    }
    RoadSeeker* turning = MakeCar(turn, turn->road->firstRoadSegment.get(), {3, 0, 103});
    EXPECT_FLOAT_EQ(turning->GetTresholdSpeed(30.0f), 6.0f);
    EXPECT_FLOAT_EQ(turning->GetTresholdSpeed(4.0f), 4.0f);
}

TEST_F(RoadSeekerTest, PointsAheadGoOnIntoTheNextLaneOrStopAtADeadEnd) {
    split->childRoutes = {straight};
    RoadSeeker* seeker = MakeCar(north, north->road->firstRoadSegment.get(), {0, 0, 10});
    TrafficRoute* lane = nullptr;
    RoadSegment* segment = nullptr;
    EXPECT_NEAR(Vector3::Distance(seeker->GetForwardPosition(50, lane, segment), {0, 0, 60}), 0.0f, 1e-3f);
    EXPECT_EQ(lane, north);
    EXPECT_EQ(segment, north->road->lastRoadSegment.get());
    EXPECT_NEAR(Vector3::Distance(seeker->GetForwardPosition(110, lane, segment), {0, 0, 120}), 0.0f, 1e-3f);
    EXPECT_EQ(lane, straight);
    EXPECT_EQ(segment, straight->road->firstRoadSegment.get());
    Object::DestroyImmediate(car);

    RoadSeeker* turning = MakeCar(turn, turn->road->firstRoadSegment.get(), {3, 0, 103});
    const Vector3 end = turning->GetForwardPosition(500, lane, segment);
    EXPECT_NEAR(Vector3::Distance(end, {30, 0, 130}), 0.0f, 1e-3f);
    EXPECT_EQ(lane, turn);
    EXPECT_EQ(segment, turn->road->lastRoadSegment.get());
}

}  // namespace

namespace {

class CarAheadTest : public RoadSeekerTest {
protected:
    CarAheadTest() { split->childRoutes = {straight}; }
    RoadSeeker* Registered(TrafficRoute* lane, RoadSegment* segment, const Vector3& at) {
        RoadSeeker* seeker = MakeCar(lane, segment, at);
        vehicles->Register(seeker);
        return seeker;
    }
};

TEST_F(CarAheadTest, TheNearestCarAheadOnTheLaneCounts) {
    RoadSegment* last = north->road->lastRoadSegment.get();
    RoadSeeker* self = Registered(north, last, {0, 0, 60});
    RoadSeeker* far = Registered(north, last, {0, 0, 70});
    RoadSeeker* near = Registered(north, last, {0, 0, 65});
    Registered(north, last, {0, 0, 55});  // behind
    Registered(straight, straight->road->firstRoadSegment.get(), {0, 0, 105});
    GameObject* nearCar = near->ComponentsRoot();
    RoadSeeker* ahead = nullptr;
    EXPECT_EQ(self->GetNextVehicle(ahead), nearCar);
    EXPECT_EQ(ahead, near);
    vehicles->Unregister(near);
    EXPECT_EQ(vehicles->GetNext(self, 30), far);
    // Level with it counts as ahead.
    RoadSeeker* level = Registered(north, last, {0.5f, 0, 60});
    EXPECT_EQ(vehicles->GetNext(self, 30), level);
    EXPECT_EQ(vehicles->GetNext(level, 30), self);
}

TEST_F(CarAheadTest, PastTheJunctionTheCarNearestTheNextLanesBeginWithinTheRestOfTheReach) {
    // 20 m left on the road, a car 5 m into the next lane and one 8 m into it.
    RoadSeeker* self = Registered(north, north->road->lastRoadSegment.get(), {0, 0, 80});
    ASSERT_EQ(self->NextRoute(), straight);
    Registered(straight, straight->road->firstRoadSegment.get(), {0, 0, 108});
    RoadSeeker* first = Registered(straight, straight->road->firstRoadSegment.get(), {0, 0, 105});
    EXPECT_EQ(vehicles->GetNext(self, 30), first);
    // With 25 m of reach 5 m are left past the road's end, with 24 m not enough for either car.
    EXPECT_EQ(vehicles->GetNext(self, 25), first);
    EXPECT_EQ(vehicles->GetNext(self, 24), nullptr);
    RoadSeeker* behind = Registered(north, north->road->firstRoadSegment.get(), {0, 0, 60});
    EXPECT_EQ(vehicles->GetNext(behind, 30), self);
    Object::DestroyImmediate(self->ComponentsRoot());
    EXPECT_EQ(vehicles->GetNext(behind, 30), nullptr);
    RoadSeeker* none = nullptr;
    EXPECT_EQ(behind->GetNextVehicle(none), nullptr);
    EXPECT_EQ(none, nullptr);
}

}  // namespace
