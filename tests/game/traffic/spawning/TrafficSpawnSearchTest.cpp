// The traffic spawn search: the tester's chain of boxes along a lane piece and what blocks them, and the
// manager's choice of segments around the player with its retries.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/math/Random.h"
#include "game/core/services/Tags.h"
#include "game/traffic/spawning/TrafficManager.h"
#include "game/traffic/spawning/TrafficTester.h"
#include "game/traffic/spawning/TrafficTesterNode.h"
#include "tests/game/traffic/TrafficScene.h"

using namespace engine;
using namespace game;

namespace {

struct Spot {
    int count = 0;
    Vector3 position;
    Quaternion rotation;
    RoadSegment* segment = nullptr;
    TrafficRoute* route = nullptr;
};

class TrafficSpawnSearchTest : public traffictest::TrafficScene {
protected:
    TrafficSpawnSearchTest() {
        MakeGround();
        // A road north along x = 0, 100 m long.
        road = MakeRoad({{0, 0, 0}, {0, 0, 40}, {0, 0, 100}});
        // The tester's template waits under an inactive holder, as a template does.
        GameObject* holder = Make("Templates");
        holder->SetActive(false);
        testerTemplate = Make("TrafficTester", holder);
        testerTemplate->AddComponent<TrafficTester>();
    }
    TrafficTester* MakeTester() {
        auto* tester = engine::Instantiate(testerTemplate)->GetComponent<TrafficTester>();
        Listen(tester->OnPositionFound, tester->OnFailed);
        return tester;
    }
    void Listen(PositionFoundEventhandler& found, game::Event<>& failed) {
        found.Add(PositionFoundEventhandler::Handler(
            this, [this](Vector3 position, Quaternion rotation, RoadSegment* segment, TrafficRoute* route) {
                spot = {spot.count + 1, position, rotation, segment, route};
            }));
        failed.Add(game::Event<>::Handler(this, [this] { ++failures; }));
    }
    // Ground hits come back within the physics' collision margin.
    static void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    static constexpr float Margin = 0.05f;

    Road* road = nullptr;
    GameObject* testerTemplate = nullptr;
    Spot spot;
    int failures = 0;
    const Vector3 farAway{-500, 0, 0};
};

TEST_F(TrafficSpawnSearchTest, TheTesterHasBoxesForTheSpawnRadiusAndWaitsAway) {
    TrafficTester* tester = MakeTester();
    ASSERT_EQ(tester->nodes.size(), 10u);  // ceil(60 / 6)
    ExpectNear(tester->transform()->position(), {999, 999, 999});
    for (const auto& node : tester->nodes) {
        EXPECT_FALSE(node->gameObject()->activeSelf());
        EXPECT_EQ(node->gameObject()->layer(), Layers::IgnoreRaycast);
        EXPECT_EQ(node->gameObject()->name(), "TrafficTesterNode");
    }
    ExpectNear(tester->nodes[2]->transform()->localPosition(), {0, 2, 30});
}

TEST_F(TrafficSpawnSearchTest, AFreeLaneGivesTheSecondMostUpstreamBoxFacingTheDrivingDirection) {
    TrafficTester* tester = MakeTester();
    RoadSegment* segment = road->lastRoadSegment.get();
    TrafficRoute* north = AddLane(road, TrafficRoutePolarity::Positive, 2.0f);
    TrafficRoute* south = AddLane(road, TrafficRoutePolarity::Opposite, -2.0f);

    // 48 m of lane: four boxes from the downstream end at z = 98 back to z = 50.
    ASSERT_TRUE(tester->Prepare(segment, north, {0, 0, 50}, {0, 0, 98}, farAway));
    ExpectNear(tester->transform()->forward(), Vector3::back);
    Step(0.02f, 5);
    ASSERT_EQ(spot.count, 1);
    ExpectNear(spot.position, {2, 0, 98 - 30}, Margin);
    ExpectNear(spot.rotation * Vector3::forward, Vector3::forward);
    EXPECT_EQ(spot.segment, segment);
    EXPECT_EQ(spot.route, north);
    ExpectNear(tester->transform()->position(), {999, 999, 999});
    EXPECT_FALSE(tester->nodes[0]->gameObject()->activeSelf());

    // Southbound the downstream end is the one nearer the segment's start; the points may come either way.
    ASSERT_TRUE(tester->Prepare(segment, south, {0, 0, 98}, {0, 0, 50}, farAway));
    Step(0.02f, 5);
    ASSERT_EQ(spot.count, 2);
    ExpectNear(spot.position, {-2, 0, 50 + 30}, Margin);
    ExpectNear(spot.rotation * Vector3::forward, Vector3::back);
    EXPECT_EQ(spot.route, south);
    EXPECT_EQ(failures, 0);
}

TEST_F(TrafficSpawnSearchTest, ShortPiecesAndPiecesNearThePlayerGiveNoTest) {
    TrafficTester* tester = MakeTester();
    RoadSegment* segment = road->lastRoadSegment.get();
    TrafficRoute* north = AddLane(road, TrafficRoutePolarity::Positive, 2.0f);
    // 11 m: one box, no pair of neighbours.
    EXPECT_FALSE(tester->Prepare(segment, north, {0, 0, 50}, {0, 0, 61}, farAway));
    ExpectNear(tester->transform()->position(), {999, 999, 999});
    // Every box within 20 m of the player.
    EXPECT_FALSE(tester->Prepare(segment, north, {0, 0, 50}, {0, 0, 74}, {2, 0, 62}));
    // Only the downstream box is near the player: the two upstream ones still make a test.
    EXPECT_TRUE(tester->Prepare(segment, north, {0, 0, 50}, {0, 0, 86}, {2, 0, 96}));
    EXPECT_TRUE(tester->nodes[0]->HitMovingVehicle());
    EXPECT_FALSE(tester->nodes[0]->gameObject()->activeSelf());
    EXPECT_FALSE(tester->nodes[1]->HitObstacle());
    Step(0.02f, 5);
    ASSERT_EQ(spot.count, 1);
    ExpectNear(spot.position, {2, 0, 86 - 18}, Margin);
}

TEST_F(TrafficSpawnSearchTest, ParkedCarsBlockTheirBoxesAndMovingOnesTheBoxDownstreamToo) {
    TrafficTester* tester = MakeTester();
    RoadSegment* segment = road->lastRoadSegment.get();
    TrafficRoute* north = AddLane(road, TrafficRoutePolarity::Positive, 2.0f);
    // Boxes (downstream first) centred at z = 92, 80, 68, 56 on a 48 m piece ending at z = 98.
    struct Case {
        const char* name;
        bool vehicle;
        int layer;
        float speed;
        float expectedZ;  // 0: no spot
    };
    const Case cases[] = {
        {"parked car in box 2", true, Layers::Impact, 0.0f, 80},
        {"car at 3 m/s in box 2", true, Layers::Impact, 3.0f, 92},
        {"car at 1 m/s in box 2", true, Layers::Impact, 1.0f, 80},
        {"moving obstacle that is no car", false, Layers::Enemy, 3.0f, 80},
        {"car on a layer the boxes ignore", true, Layers::Default, 0.0f, 68},
    };
    for (const Case& c : cases) {
        GameObject* car = MakeBody(c.name, {2, 1, 68}, {2, 1.5f, 4}, c.layer, c.vehicle, {0, 0, c.speed});
        const int before = spot.count, failedBefore = failures;
        ASSERT_TRUE(tester->Prepare(segment, north, {0, 0, 50}, {0, 0, 98}, farAway)) << c.name;
        Step(0.02f, 5);
        Object::DestroyImmediate(car);
        if (c.expectedZ == 0) {
            EXPECT_EQ(failures, failedBefore + 1) << c.name;
            continue;
        }
        ASSERT_EQ(spot.count, before + 1) << c.name;
        EXPECT_NEAR(spot.position.z, c.expectedZ, 1e-3f) << c.name;
    }

    // Cars in every box but the most upstream one: nothing is free.
    std::vector<GameObject*> cars;
    for (float z : {92.0f, 80.0f, 68.0f})
        cars.push_back(MakeBody("parked", {2, 1, z}, {2, 1.5f, 4}, Layers::Impact, true));
    ASSERT_TRUE(tester->Prepare(segment, north, {0, 0, 50}, {0, 0, 98}, farAway));
    Step(0.02f, 5);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(tester->nodes[0]->HitVehicle());
    EXPECT_FALSE(tester->nodes[0]->HitMovingVehicle());
}

class TrafficManagerTest : public TrafficSpawnSearchTest {
protected:
    TrafficManagerTest() {
        player = Make("Player");
        player->SetTag(Tags::Player);
        player->transform()->SetPosition({-30, 0, 50});
        Random::InitState(3);
    }
    TrafficManager* MakeManager() {
        runtime.BeginConstruction();
        auto* made = Make("Traffic")->AddComponent<TrafficManager>();
        made->trafficTesterPrefab = testerTemplate;
        runtime.EndConstruction();
        Listen(made->OnPositionFound, made->trafficTester->OnFailed);
        return made;
    }
    GameObject* player = nullptr;
};

TEST_F(TrafficManagerTest, AFirstRequestTestsALaneInTheCircleAndRelaysTheSpot) {
    TrafficRoute* north = AddLane(road, TrafficRoutePolarity::Positive, 2.0f);
    TrafficRoute* south = AddLane(road, TrafficRoutePolarity::Opposite, -2.0f);
    TrafficManager* manager = MakeManager();
    EXPECT_FALSE(manager->LookingForSpawnPosition());

    // Two segments of two lanes each are in the circle.
    EXPECT_FALSE(manager->FindSpawnPosition(5, true));
    EXPECT_FALSE(manager->LookingForSpawnPosition());
    ASSERT_TRUE(manager->FindSpawnPosition(4, true));
    EXPECT_TRUE(manager->LookingForSpawnPosition());
    Step(0.02f, 5);
    ASSERT_EQ(spot.count, 1);
    EXPECT_FALSE(manager->LookingForSpawnPosition());
    ASSERT_TRUE(spot.route == north || spot.route == south);
    EXPECT_EQ(spot.segment->road.get(), road);
    RoadSegment* on = nullptr;
    ExpectNear(spot.route->GetClosestPosition(spot.position, on), spot.position, Margin);
    EXPECT_EQ(on, spot.segment);
    const float distance = Vector3::Distance(spot.position, player->transform()->position());
    EXPECT_GE(distance, 20.0f);
    EXPECT_LE(distance, 60.0f);
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

TEST_F(TrafficManagerTest, FailedTestsAreRetriedUntilTheTriesRunOutOrASpotIsFound) {
    AddLane(road, TrafficRoutePolarity::Positive, 2.0f);
    TrafficManager* manager = MakeManager();
    // A wall of traffic over the whole road.
    GameObject* jam = MakeBody("jam", {0, 1, 50}, {10, 1.5f, 120}, Layers::Impact, true);
    ASSERT_TRUE(manager->FindSpawnPosition(1, true));
    Step(0.02f, 5);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(manager->LookingForSpawnPosition());
    Step(0.02f, 100);
    EXPECT_EQ(failures, 10);
    EXPECT_FALSE(manager->LookingForSpawnPosition());
    EXPECT_EQ(spot.count, 0);

    // A fresh search; the road clears after the first failure and a retry finds the spot.
    failures = 0;
    ASSERT_TRUE(manager->FindSpawnPosition(1, true));
    Step(0.02f, 5);
    ASSERT_EQ(failures, 1);
    Object::DestroyImmediate(jam);
    Step(0.02f, 20);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(spot.count, 1);
    EXPECT_FALSE(manager->LookingForSpawnPosition());
}

TEST_F(TrafficManagerTest, SegmentsThroughTheMiddleOfTheCircleAreClippedAlongTheirLine) {
    // The player stands beside the middle of a long road that passes the world origin, so the clipped
    // piece's ends lie on both sides of the origin.
    Road* through = MakeRoad({{-300, 0, 10}, {300, 0, 10}});
    AddLane(through, TrafficRoutePolarity::Positive, 2.0f);
    player->transform()->SetPosition({0, 0, 40});
    road->gameObject()->SetActive(false);
    TrafficManager* manager = MakeManager();
    ASSERT_TRUE(manager->FindSpawnPosition(1, true));
    EXPECT_TRUE(manager->LookingForSpawnPosition());
    Step(0.02f, 5);
    ASSERT_EQ(spot.count, 1);
    EXPECT_LE(Vector3::Distance(spot.position, player->transform()->position()), 60.0f);
}

TEST_F(TrafficManagerTest, ASearchNeedsThePlayerAndATesterTemplate) {
    AddLane(road, TrafficRoutePolarity::Positive, 2.0f);
    runtime.BeginConstruction();
    auto* untemplated = Make("Traffic")->AddComponent<TrafficManager>();
    runtime.EndConstruction();
    EXPECT_GE(log.Count(LogType::Error), 1);
    EXPECT_FALSE(untemplated->FindSpawnPosition(0, true));
    Object::DestroyImmediate(player);
    TrafficManager* manager = MakeManager();
    EXPECT_FALSE(manager->FindSpawnPosition(0, true));
    EXPECT_EQ(log.Count(LogType::Error, "Game object with tag 'Player' was not found."), 1);
}

}  // namespace
