// A car's road seeker on the generated city's network: led along its lanes point by point, it goes on
// through the junctions' connectors into the lanes it chose, and the lane counts follow it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/core/services/ServiceLocator.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/traffic/roads/RoadsContainer.h"
#include "game/traffic/roads/TrafficRoute.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

// Drives a bare car object with a road seeker over the loaded city's lanes, without physics or a
// driver. The fixture loads the scene over its own preference store; the test connects the seeker
// to a first lane, then moves the car 2 m at a time to the point the seeker gives and lets it
// update. After each move the vehicle and waiter counts of the whole network are compared with the
// seeker's own routes.
class CityRoadSeekerTest : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
    // The store is set and old services dropped before the load, so the scene's objects start with
    // this test's preferences and services.
    CityRoadSeekerTest() {
        PlayerPrefs::SetStore(&store);
        ServiceLocator::Reset();
        SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f, 2);
    }
    ~CityRoadSeekerTest() override {
        ServiceLocator::Reset();
        // The store is a member and dies right after this body, before the base class is torn
        // down, so the preferences must let go of it here.
        PlayerPrefs::SetStore(nullptr);
    }
    PreferenceStore store;
};

TEST_F(CityRoadSeekerTest, ASeekerLedAlongTheLanesGoesThroughTheJunctions) {
    auto* container = ServiceLocator::Get<RoadsContainer>();
    ASSERT_NE(container, nullptr);
    std::vector<TrafficRoute*> lanes;
    for (const auto& road : container->roads)
        for (const auto& lane : road->routes)
            lanes.push_back(lane.get());
    TrafficRoute* start = container->roads.front()->routes.front().get();

    GameObject* holder = GameObject::Create("Holder");
    // Under an inactive parent the car and its seeker stay inactive while they are put together;
    // unparenting the car below brings them to life with the reference point and the first lane
    // already set.
    holder->SetActive(false);
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetParent(holder->transform());
    car->transform()->SetPosition(start->GetBeginPosition());
    GameObject* ai = GameObject::Create("AI");
    ai->transform()->SetParent(car->transform());
    auto* seeker = ai->AddComponent<RoadSeeker>();
    seeker->referencePoint = car;
    seeker->Connect(start->GetBeginSegment(), start);
    car->transform()->SetParent(nullptr);
    // A fixed seed makes the engine's random draws the same on each run.
    Random::InitState(11);
    Step();

    int laneChanges = 0;
    for (int i = 0; i < 600; ++i) {
        TrafficRoute* lane = nullptr;
        RoadSegment* segment = nullptr;
        TrafficRoute* before = seeker->Route();
        // Asked before the move, because the update may enter this route and choose another one
        // after it.
        TrafficRoute* chosen = seeker->NextRoute();
        car->transform()->SetPosition(seeker->GetForwardPosition(2.0f, lane, segment));
        const Vector3 remain = seeker->UpdateStates();
        ASSERT_TRUE(seeker->Route() == before || seeker->Route() == chosen) << i;
        laneChanges += seeker->Route() != before;
        EXPECT_LT(std::abs(remain.x), 1.0f) << i;
        int cars = 0, waiters = 0;
        for (TrafficRoute* l : lanes) {
            cars += l->VehicleCount;
            waiters += l->WaiterCount;
        }
        // Summed over all lanes, so a change of lane must release the old one as well as count the
        // new: a lane left at 1 would make the sum 2.
        ASSERT_EQ(cars, 1) << i;
        ASSERT_EQ(seeker->Route()->VehicleCount, 1) << i;
        ASSERT_EQ(waiters, seeker->WaiterRoute() ? 1 : 0) << i;
    }
    // 1200 m of driving: streets of about 50 m and passages through the junctions.
    EXPECT_GT(laneChanges, 15);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
