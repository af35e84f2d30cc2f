// Traffic cars follow their lane: the sedan on straight roads built in code keeps to the lane centre,
// stops before a dead end and sleeps there, and stops behind a car that waits ahead of it.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/driving/CurveVehicleController.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/traffic/TrafficScene.h"

namespace {

using engine::Vector3;
using game::CurveVehicleController;

class LaneFollowingTest : public traffictest::TrafficScene {
protected:
    LaneFollowingTest() {
        game::RegisterTypes();
        engine::Time::SetFixedDeltaTime(0.02f);
        MakeGround();
    }

    // The sedan placed on the lane at the point in lane following, as the traffic spawner makes it.
    engine::GameObject* Car(game::TrafficRoute* lane, game::RoadSegment* segment, const Vector3& at) {
        engine::GameObject* prefab = engine::Resources::Load<engine::GameObject>("Vehicles/Sedan");
        EXPECT_NE(prefab, nullptr);
        engine::GameObject* holder = Make("Holder");
        holder->SetActive(false);
        engine::GameObject* car =
            engine::Instantiate(prefab, at, engine::Quaternion::identity, holder->transform());
        car->GetComponentInChildren<game::RoadSeeker>(true)->Connect(segment, lane);
        car->GetComponent<game::VehicleModesHandler>()->mode = game::VehicleMode::AI;
        car->GetComponentInChildren<game::AIVehicleModesHandler>(true)->mode = game::AIVehicleMode::Common;
        car->transform()->SetParent(nullptr);
        // Somebody at the wheel, or the stopper of driverless cars holds it.
        car->GetComponent<game::VehicleComponents>()->driver = Make("Driver")->transform();
        return car;
    }
    static CurveVehicleController* Driver(engine::GameObject* car) {
        return car->GetComponentInChildren<CurveVehicleController>(true);
    }
    void Seconds(float s) { Step(0.02f, static_cast<int>(s / 0.02f + 0.5f)); }
};

TEST_F(LaneFollowingTest, SteeringGainFallsWithSpeed) {
    CurveVehicleController controller;
    for (const auto& [speed, gain] : {std::pair{0.0f, 1.0f}, std::pair{1.5f, 1.0f}, std::pair{25.0f, 0.2f},
                                      std::pair{30.0f, 0.2f}, std::pair{13.25f, 0.6f}})
        EXPECT_NEAR(controller.SteerCoefficient(speed), gain, 1e-4f) << speed;
}

TEST_F(LaneFollowingTest, ACarKeepsToItsLaneAndStopsBeforeADeadEnd) {
    game::Road* road = MakeRoad({{0, 0, 0}, {0, 0, 60}, {0, 0, 120}});
    game::TrafficRoute* lane = AddLane(road, game::TrafficRoutePolarity::Positive, 2.0f);
    engine::GameObject* car = Car(lane, road->firstRoadSegment.get(), {2.6f, 0.1f, 5});
    float worst = 0.0f;
    for (int i = 0; i < 25 * 50; ++i) {
        Step(0.02f);
        const Vector3 at = car->transform()->position();
        if (at.z > 20.0f)
            worst = std::max(worst, std::fabs(at.x - 2.0f));
    }
    const Vector3 at = car->transform()->position();
    EXPECT_LT(worst, 0.6f) << "off the lane centre";
    EXPECT_GT(at.z, 115.0f - 3.0f);
    EXPECT_LT(at.z, 120.0f) << "stopped before the end";
    EXPECT_TRUE(Driver(car)->Sleeping());
}

TEST_F(LaneFollowingTest, ACarStopsBehindTheCarWaitingAhead) {
    game::Road* road = MakeRoad({{0, 0, 0}, {0, 0, 80}});
    game::TrafficRoute* lane = AddLane(road, game::TrafficRoutePolarity::Positive, 2.0f);
    engine::GameObject* ahead = Car(lane, road->firstRoadSegment.get(), {2, 0.1f, 50});
    for (int i = 0; i < 1000 && !Driver(ahead)->Sleeping(); ++i)
        Step(0.02f);
    ASSERT_TRUE(Driver(ahead)->Sleeping()) << "waiting at the dead end";
    engine::GameObject* behind = Car(lane, road->firstRoadSegment.get(), {2, 0.1f, 5});
    Seconds(30);
    const float gap = ahead->transform()->position().z - behind->transform()->position().z;
    EXPECT_GT(gap, 4.5f) << "no contact: the sedan is 4.4 m long";
    EXPECT_LT(gap, 20.0f) << "it came up behind";
    EXPECT_EQ(Driver(behind)->NextVehicle(), ahead);
}

}  // namespace
