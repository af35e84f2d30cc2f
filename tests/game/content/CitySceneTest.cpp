// The generated game scene loaded as the game loads it: the objects the game looks up, a road network
// whose lanes all lead on, solid ground and buildings, and a navigation mesh around the player's start.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/Layers.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/RoadsContainer.h"
#include "game/traffic/roads/TrafficRoute.h"
#include "game/traffic/spawning/TrafficManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

// Loads the generated city once per test over a fresh preference store and checks that its parts
// fit together for the game code. The tests look up tagged and named objects, walk the links of
// the road network, run the traffic's spawn search around the player, and probe ground, walls and
// navigation mesh with rays and a path. They share only the fixture's scene and store, so a test
// may move the player without touching the others.
class CitySceneTest : public test_support::EngineTest {
protected:
    // Runs before the suite's first fixture is constructed, so the game's types are registered
    // when the constructor loads the scene.
    static void SetUpTestSuite() { game::RegisterTypes(); }
    CitySceneTest() {
        PlayerPrefs::SetStore(&store);
        // Services found in an earlier test's scene must not be handed out in this one.
        ServiceLocator::Reset();
        SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f, 2);  // loaded at the end of the first frame, started in the second
    }
    ~CitySceneTest() override {
        ServiceLocator::Reset();
        // Cleared while the store still exists: members are destroyed after this body, and the
        // base class after them.
        PlayerPrefs::SetStore(nullptr);
    }
    PreferenceStore store;
};

TEST_F(CitySceneTest, LoadsWithTheObjectsTheGameLooksUp) {
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "SmallCity (Simple)");
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
    for (const std::string* tag :
         {&Tags::PlayerInitPosition, &Tags::MainCamera, &Tags::VirtualTarget, &Tags::GUI,
          &Tags::HospitalSpawnPosition, &Tags::PoliceSpawnPosition, &Tags::CrossHair})
        EXPECT_NE(GameObject::FindWithTag(*tag), nullptr) << *tag;
    // These two are looked up by name as well as by tag, so both ways must lead to an object.
    for (const char* name : {"HospitalSpawnPosition", "PoliceSpawnPosition"})
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    EXPECT_NE(Camera::main(), nullptr);
    EXPECT_NE(GameObject::FindWithTag(Tags::GUI)->GetComponent<PanelsManager>(), nullptr);
    EXPECT_TRUE(GameObject::FindWithTag(Tags::GUI)->GetComponent<PanelsManager>()->CompareActivePanel(
        PanelType::Game));
}

TEST_F(CitySceneTest, EveryLaneLeadsOnToALaneThatStartsWhereItEnds) {
    auto* container = ServiceLocator::Get<RoadsContainer>();
    ASSERT_NE(container, nullptr);
    ASSERT_GT(container->roads.size(), 400u);
    int lanes = 0, curves = 0, yielding = 0;
    for (const auto& road : container->roads) {
        ASSERT_TRUE(road);
        EXPECT_GT(road->Length, 1.0f);
        for (const auto& lane : road->routes) {
            ++lanes;
            // The flag adds 0 or 1, here and in the next line, so the totals below show that the
            // network has sharp curves and lanes that must wait for others.
            curves += lane->sharpCurved;
            yielding += !lane->mustBeEmptyRoutes.empty();
            // A lane without a successor would be a dead end for traffic, so the test stops at the
            // first one and names its road.
            ASSERT_GT(lane->GetNextRouteCount(), 0) << road->gameObject()->name();
            for (int i = 0; i < lane->GetNextRouteCount(); ++i) {
                TrafficRoute* next = lane->GetNextRoute(i);
                ASSERT_NE(next, nullptr);
                // The end of a lane and the beginning of its successor must meet within 1 mm, so a
                // vehicle passing from one to the other does not jump.
                EXPECT_LT(Vector3::Distance(lane->GetEndPosition(), next->GetBeginPosition()), 1e-3f)
                    << road->gameObject()->name() << " to " << next->road->gameObject()->name();
            }
        }
    }
    EXPECT_GT(lanes, 500);
    EXPECT_GT(curves, 200);
    EXPECT_GT(yielding, 100);
}

TEST_F(CitySceneTest, TrafficFindsSpawnSpotsOnTheLanesAroundThePlayer) {
    // The scene's player, moved to a sidewalk by a junction.
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    // A fixed place makes the distances below independent of where the scene puts the player.
    player->transform()->SetPosition({30, 0.15f, 5});
    // The scene's search, with its tester from the template.
    auto* manager = ServiceLocator::Get<TrafficManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->trafficTester);
    int found = 0;
    Vector3 position;
    RoadSegment* segment = nullptr;
    TrafficRoute* route = nullptr;
    // The search reports its result through this event while frames are stepped; the handler
    // copies the result into the test's locals and counts the calls.
    manager->OnPositionFound.Add(
        PositionFoundEventhandler::Handler(this, [&](Vector3 p, Quaternion, RoadSegment* s, TrafficRoute* r) {
            ++found;
            position = p;
            segment = s;
            route = r;
        }));

    // The medium quality's spawn circle: 45 to 80 m.
    for (int search = 0; search < 3; ++search) {
        ASSERT_TRUE(manager->FindSpawnPosition(2, true));
        // The search goes on over several frames, so the scene is stepped until it ends, for at
        // most 100 frames or 2 s.
        for (int step = 0; step < 100 && manager->LookingForSpawnPosition(); ++step)
            Step(0.02f);
        // Each search must report exactly one spot: after the second the count is 2, so both a
        // missing and a doubled report fail.
        ASSERT_EQ(found, search + 1);
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(segment->road.get(), route->road.get());
        RoadSegment* nearest = nullptr;
        // The closest point of the route to the spot is the spot itself, up to 5 cm, which proves
        // that it lies on the lane and not just near the road.
        EXPECT_LT(Vector3::Distance(route->GetClosestPosition(position, nearest), position), 0.05f);
        const float distance = Vector3::Distance(position, player->transform()->position());
        // The lower bound allows 1 m less than the circle's 45 m; the upper one allows nothing
        // over 80 m.
        EXPECT_GT(distance, 44.0f);
        EXPECT_LT(distance, 80.0f);
    }

    // The burning car's spot lies on a lane, beside the middle of a segment far enough away.
    auto* container = ServiceLocator::Get<RoadsContainer>();
    Quaternion rotation;
    // Overwrites the segment, route and position left by the last search, so the checks below
    // concern the burning car alone.
    ASSERT_TRUE(container->GetCarInFirePosition(player->transform()->position(), 100.0f, segment, route,
                                                position, rotation));
    RoadSegment* nearest = nullptr;
    EXPECT_LT(Vector3::Distance(route->GetClosestPosition(position, nearest), position), 0.05f);
    // The distance is taken to the segment's midpoint, not to its nearer end: on a straight line
    // from the player, a segment from 90 m to 130 m passes, as its middle is 110 m away.
    EXPECT_GT(Vector3::Distance((segment->transform()->position() + segment->GetEndPosition()) / 2.0f,
                                player->transform()->position()),
              100.0f);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(CitySceneTest, TheGroundAndBuildingsAreSolidAndPeopleCanWalkFromTheStart) {
    const Vector3 start = GameObject::FindWithTag(Tags::PlayerInitPosition)->transform()->position();
    // The first ray starts 5 m above the start and is 10 m long, so it reaches 5 m below it. Its
    // mask has every bit set but the player's, or his own body could be hit before the ground.
    RaycastHit hit;
    // Under the player standing there.
    ASSERT_TRUE(
        Physics::Raycast(start + Vector3(0, 5, 0), Vector3::down, hit, 10.0f, ~(1 << Layers::Player)));
    EXPECT_EQ(hit.collider()->gameObject()->layer(), Layers::Ground);
    // The ground must be level with the start marker to 1 mm; a hit further down would leave the
    // player starting in the air.
    EXPECT_NEAR(hit.point().y, start.y, 1e-3f);

    // Looking along the blocks from the middle of a street, buildings stop the ray; some can be climbed.
    int climbable = 0, walls = 0;
    // Casts 18 rays 20 m apart, 3 m above zero height, each running from x = -199 to x = 199; at
    // least 11 of them must be stopped.
    for (float z = -170; z <= 170; z += 20) {
        if (Physics::Raycast(Vector3(-199, 3, z), Vector3::right, hit, 398.0f)) {
            ++walls;
            climbable += hit.collider()->gameObject()->layer() == Layers::Climbable;
        }
    }
    EXPECT_GT(walls, 10);
    EXPECT_GT(climbable, 0);

    NavMeshHit onMesh;
    // The start itself must have mesh within 1 m, which is checked first so that a failing path
    // below is not simply due to a start off the mesh.
    ASSERT_TRUE(NavMesh::SamplePosition(start, onMesh, 1.0f, NavMesh::AllAreas));
    NavMeshPath path;
    const Vector3 hospital = GameObject::Find("HospitalSpawnPosition")->transform()->position();
    ASSERT_TRUE(NavMesh::CalculatePath(start, hospital, NavMesh::AllAreas, path));
    // A path that ends short of its goal can still be returned as found, so the status must also
    // say that it reaches the hospital.
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

}  // namespace
