// Traffic cars follow their lane: the sedan on straight roads built in code keeps to the lane centre,
// stops before a dead end and sleeps there, and stops behind a car that waits ahead of it; a car stuck
// behind something that will not move drives round it toward its lane and takes up lane following again.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/driving/CurveVehicleController.h"
#include "game/traffic/driving/TargettingVehicleController.h"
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
    static game::AIVehicleModesHandler* Modes(engine::GameObject* car) {
        return car->GetComponentInChildren<game::AIVehicleModesHandler>(true);
    }
    static game::TargettingVehicleController* Targetting(engine::GameObject* car) {
        return car->GetComponentInChildren<game::TargettingVehicleController>(true);
    }
    // A box left on the carriageway, tagged as a vehicle with nobody in it: something that will not move.
    engine::GameObject* Block(const Vector3& at) {
        engine::GameObject* o = Make("Block");
        o->SetTag(game::Tags::Vehicle);
        o->SetLayer(game::Layers::Impact);
        o->transform()->SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->SetSize({2, 1.5f, 1});
        return o;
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

TEST_F(LaneFollowingTest, ACarBehindSomethingThatWillNotMoveSetsOffForItsLaneAheadAndFollowsItAgain) {
    game::Road* road = MakeRoad({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}});
    game::TrafficRoute* lane = AddLane(road, game::TrafficRoutePolarity::Positive, 2.0f);
    engine::GameObject* block = Block({2, 0.75f, 40});
    engine::GameObject* car = Car(lane, road->firstRoadSegment.get(), {2, 0.1f, 5});
    bool slept = false;
    float sleptAt = -1.0f;
    for (int i = 0; i < 1500 && Modes(car)->mode == game::AIVehicleMode::Common; ++i) {
        Step(0.02f);
        if (!slept && Driver(car)->Sleeping())
            sleptAt = engine::Time::time();
        slept = slept || Driver(car)->Sleeping();
    }
    ASSERT_TRUE(slept) << "it waited behind the block first";
    ASSERT_EQ(Modes(car)->mode, game::AIVehicleMode::Target) << "then set off to get past it";
    EXPECT_GE(engine::Time::time() - sleptAt, 4.9f) << "after the 5 s look at what blocks it";
    const Vector3 at = car->transform()->position();
    EXPECT_LT(at.z, 40.0f);
    const Vector3 aim = Targetting(car)->Target();
    EXPECT_NEAR(aim.x, 2.0f, 0.5f) << "toward its own lane";
    EXPECT_NEAR(aim.z, at.z + 20.0f, 1.0f) << "20 m further along it";

    // Once the way is clear it reaches the lane ahead and takes up lane following there.
    engine::Object::Destroy(block);
    for (int i = 0; i < 1500 && Modes(car)->mode == game::AIVehicleMode::Target; ++i)
        Step(0.02f);
    EXPECT_EQ(Modes(car)->mode, game::AIVehicleMode::Common) << "back to lane following";
    Seconds(5);
    EXPECT_NEAR(car->transform()->position().x, 2.0f, 1.0f) << "on its lane";
    EXPECT_GT(car->transform()->position().z, 60.0f) << "and driving on";
}

TEST_F(LaneFollowingTest, ACarThatCrawlsWithTheThrottleOnIsSentRoundAndAServiceCarIsLeftAlone) {
    game::Road* road = MakeRoad({{0, 0, 0}, {0, 0, 100}});
    game::TrafficRoute* lane = AddLane(road, game::TrafficRoutePolarity::Positive, 2.0f);
    engine::GameObject* stuck = Car(lane, road->firstRoadSegment.get(), {2, 0.1f, 5});
    Seconds(0.5f);
    // Held in place (wheels in a ditch, say): the throttle stays on and it does not move.
    auto* body = stuck->GetComponent<engine::Rigidbody>();
    body->SetConstraints(engine::RigidbodyConstraints::FreezePosition);
    body->SetVelocity(Vector3::zero);
    Seconds(5.5f);
    EXPECT_EQ(Modes(stuck)->mode, game::AIVehicleMode::Common) << "not before 6 s of crawling";
    Seconds(1.5f);
    EXPECT_EQ(Modes(stuck)->mode, game::AIVehicleMode::Target);

    // A car already driving to a target of its own (a service car on a call) keeps that target.
    engine::GameObject* service = Car(lane, road->firstRoadSegment.get(), {2, 0.1f, 50});
    Seconds(0.5f);
    Targetting(service)->SetTarget(Vector3(-30, 0, 90), game::TargetMode::Default);
    Modes(service)->SetMode(game::AIVehicleMode::Target);
    Driver(service)->TryInvokeDistantStuck();
    EXPECT_EQ(Targetting(service)->Target(), Vector3(-30, 0, 90));
    EXPECT_EQ(Targetting(service)->TargetMode(), game::TargetMode::Default);
}

}  // namespace
