// Obstacle sensing of AI cars: the speed-scaled box sensor and its analysis, the stuck manager's sleeping
// check and forward/backward stuck timers, the crawl sensor, the forced brake and the stopper of empty cars.
#include <gtest/gtest.h>

#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/traffic/driving/AICarBoxSensor.h"
#include "game/traffic/driving/CarStopper.h"
#include "game/traffic/driving/StuckSensor.h"
#include "game/traffic/driving/VehicleStuckManager.h"
#include "game/vehicles/effects/SkidEffectControl.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/traffic/CarScene.h"

using namespace engine;
using namespace game;

namespace cartest {
namespace {

// Scenarios for AI obstacle sensing on cars built by the scene's MakeCar. A test places something
// ahead of a car, then advances the simulation in fixed steps, calling MarkSleeping or
// UpdateStates before the step, because the timers under test run on simulated time. Results are
// read just before and just after a time limit, which pins the limit from both sides. Cars that
// wait report through OnImobileObstacle, and the fixture counts those reports per car.
class ObstacleSensingTest : public CarScene {
protected:
    // Handles of one car. MakeCar works through the scene's own members, which name a single car
    // at a time, so a test with several cars needs its own copy of them.
    struct SensingCar {
        GameObject* root = nullptr;
        AICarBoxSensor* sensor = nullptr;
        GameObject* box = nullptr;
        VehicleStuckManager* stuck = nullptr;
        VehicleComponents* components = nullptr;
        int imobileReports = 0;
    };

    // A car tagged as a vehicle, driven by an NPC, with a 2 x 1 x 4 m box sensor ahead of its bonnet.
    SensingCar& MakeSensingCar(const Vector3& position, float yaw = 0) {
        // Held by pointer so that the address stays put while the vector grows: the report
        // delegate and the callers keep references to this car.
        auto& c = *cars.emplace_back(std::make_unique<SensingCar>());
        MakeCar(
            [&] {
                car->SetTag(Tags::Vehicle);
                car->SetLayer(Layers::Impact);
                // Callers give the point on the ground; kRestHeight lifts the body above it.
                car->transform()->SetPosition(position + Vector3(0, kRestHeight, 0));
                car->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
                c.components = car->AddComponent<VehicleComponents>();
                c.components->driver = Make("Driver", car)->transform();
                c.box = sensorBox;
                c.sensor = boxSensor;
                c.stuck = stuck;
            },
            true, false);
        c.root = car;
        c.stuck->OnImobileObstacle.Add(Delegate<>(c.stuck, [&c] { ++c.imobileReports; }));
        return c;
    }

    // The box is centred on the position: at y 0.75 and z 4.5 it spans 0.25 to 1.25 m in height
    // and 4 to 5 m ahead of a car at the origin. An empty tag leaves the new object's tag
    // untouched.
    GameObject* MakeObstacle(const std::string& tag, int layer, const Vector3& position) {
        GameObject* o = Make("Obstacle");
        if (!tag.empty())
            o->SetTag(tag);
        o->SetLayer(layer);
        o->transform()->SetPosition(position);
        o->AddComponent<BoxCollider>()->SetSize({1.8f, 1, 1});
        return o;
    }

    std::vector<std::unique_ptr<SensingCar>> cars;
};

TEST_F(ObstacleSensingTest, TheBoxGrowsWithTheCarsSpeed) {
    SensingCar& c = MakeSensingCar({0, 0, 0});
    // This test makes no ground, so with gravity on the car would fall while its speed is set by
    // hand.
    body->SetUseGravity(false);
    body->SetIsKinematic(false);
    const Vector3 original = c.box->transform()->localScale();
    // At full size the box is half as wide again and two and a half times as long, with its height
    // unchanged.
    const Vector3 full = {original.x * 1.5f, original.y, original.z * 2.5f};
    struct Case {
        float speed, t;
    };
    // The middle speed comes first, so the box has to shrink as well as grow. At 9 the blend is
    // 0.5, which gives 1.25 times the width and 1.75 times the length; at 0.4 it is 0.05, and at
    // 30 it is the full size.
    for (const Case& k : {Case{9, 0.5f}, Case{0.4f, 0.05f}, Case{30, 1}}) {
        body->SetVelocity({0, 0, k.speed});
        Step(kStep);
        const Vector3 expected = Vector3::Lerp(original, full, k.t);
        EXPECT_NEAR(c.box->transform()->localScale().z, expected.z, 0.05f) << k.speed;
        EXPECT_NEAR(c.box->transform()->localScale().x, expected.x, 0.05f) << k.speed;
    }
}

TEST_F(ObstacleSensingTest, OnlyTheSensedLayersSetHit) {
    MakeGround();
    SensingCar& c = MakeSensingCar({0, 0, 0});
    // Same place and size as the pedestrian below, so the difference in the result comes from
    // layer and tag. It stays there to the end, and the last check covers it again.
    GameObject* node = MakeObstacle("", Layers::TrafficNode, {0, 0.75f, 4.5f});
    Seconds(0.1f);
    EXPECT_FALSE(c.sensor->Hit());
    GameObject* pedestrian = MakeObstacle(Tags::Enemy, Layers::Enemy, {0, 0.75f, 4.5f});
    Seconds(0.1f);
    EXPECT_TRUE(c.sensor->Hit());
    // Switched off in place rather than moved away: Hit has to clear in that case too.
    pedestrian->SetActive(false);
    Seconds(0.1f);
    EXPECT_FALSE(c.sensor->Hit());
    (void)node;
}

// What stands in the box after 5 s of waiting, and whether the car gives up on it; one car per case.
TEST_F(ObstacleSensingTest, TheSleepingCheckReportsObstaclesThatDoNotGoAway) {
    struct Case {
        std::string what;
        bool immobile;
    };
    // A vehicle with no driver, a player at the wheel or no hub is expected to stay put, while a
    // pedestrian or an NPC driver may still move on. An NPC-driven vehicle counts as immobile once
    // its own stuck manager says so. The two-collider vehicle also has an NPC driver and differs
    // by its child part.
    const Case cases[] = {{"empty vehicle", true},
                          {"NPC-driven vehicle", false},
                          {"player-driven vehicle", true},
                          {"vehicle without hub", true},
                          {"pedestrian", false},
                          {"two-collider vehicle", true},
                          {"immobile NPC-driven vehicle", true}};
    MakeGround();
    std::vector<SensingCar*> sensing;
    std::vector<GameObject*> obstacles;
    VehicleStuckManager* otherStuck = nullptr;
    float x = -150;
    for (const Case& k : cases) {
        SensingCar& c = MakeSensingCar({x, 0, 0});
        sensing.push_back(&c);
        // The case names drive the setup below, so renaming a case can change what is built.
        const bool vehicle = k.what.find("vehicle") != std::string::npos;
        GameObject* o = MakeObstacle(vehicle ? Tags::Vehicle : Tags::Enemy,
                                     vehicle ? Layers::Impact : Layers::Enemy, {x, 0.75f, 4.5f});
        obstacles.push_back(o);
        // Cars stand 30 m apart, from x = -150 to x = 30, so a sensor box meets its own obstacle
        // and not a neighbour's.
        x += 30;
        if (vehicle && k.what != "vehicle without hub") {
            auto* hub = o->AddComponent<VehicleComponents>();
            if (k.what != "empty vehicle") {
                GameObject* driver = Make("Driver", o);
                if (k.what == "player-driven vehicle")
                    driver->SetTag(Tags::Player);
                hub->driver = driver->transform();
            }
        }
        if (k.what == "two-collider vehicle") {
            GameObject* part = Make("Part", o);
            part->SetTag(Tags::VehicleCollider);
            part->SetLayer(Layers::Impact);
            // The part spans z 4.75 to 5.25 and so overlaps the back of the main box, giving the
            // sensor a second collider of the same vehicle.
            part->transform()->SetLocalPosition({0, 0, 0.5f});
            part->AddComponent<BoxCollider>()->SetSize({1, 0.5f, 0.5f});
        }
        if (k.what == "immobile NPC-driven vehicle")
            otherStuck = Make("AI", o)->AddComponent<VehicleStuckManager>();
    }
    // Pushed forward, then backward, 1.5 s each without moving.
    for (float v : {1.0f, -1.0f})
        for (int i = 0; i < 80; ++i) {
            // Done before the sleeping starts, so the other car is already immobile when it is
            // analysed. The sensing cars are not marked sleeping during these steps.
            otherStuck->UpdateStates(v, 0.1f);
            Step(kStep);
        }
    ASSERT_TRUE(otherStuck->Imobile());

    std::vector<SensingCar*> all(sensing.begin(), sensing.end());
    auto sleepAll = [&](float seconds) {
        // Adding 0.5 rounds to the nearest step; plain truncation could lose one when the float
        // division lands just below a whole number.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            for (SensingCar* c : all)
                c->stuck->MarkSleeping();
            Step(kStep);
        }
    };
    sleepAll(4.9f);
    for (SensingCar* c : all)
        EXPECT_FALSE(c->stuck->HasBoxAnalysisResult());
    // Brings the sleep from 4.9 s to 5.2 s, past the 5 s check.
    sleepAll(0.3f);
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_TRUE(all[i]->stuck->HasBoxAnalysisResult());
        EXPECT_EQ(all[i]->imobileReports, cases[i].immobile ? 1 : 0);
        // Being found in the box is separate from being immobile: the NPC-driven vehicle is
        // remembered as hit though it raised no report.
        EXPECT_EQ(all[i]->stuck->HitVehicle(obstacles[i]),
                  cases[i].what.find("vehicle") != std::string::npos);
    }
    // One analysis per sleep; waking up forgets it.
    sleepAll(6);
    // The sleep has now lasted 11.2 s, so a repeat every 5 s would have raised the counts.
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i]->imobileReports, cases[i].immobile ? 1 : 0) << cases[i].what;
    all[0]->stuck->MarkWakeUp();
    EXPECT_FALSE(all[0]->stuck->HitVehicle(obstacles[0]));
}

TEST_F(ObstacleSensingTest, AnEmptyBoxIsCheckedAgainEveryFiveSeconds) {
    MakeGround();
    SensingCar& c = MakeSensingCar({0, 0, 0});
    auto sleep = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            c.stuck->MarkSleeping();
            Step(kStep);
        }
    };
    // The check at 5 s finds nothing, so the next is due at 10 s. The obstacle arrives at 7 s, is
    // still unreported at 9.5 s and is reported by 10.2 s.
    sleep(7);
    MakeObstacle(Tags::Vehicle, Layers::Impact, {0, 0.75f, 4.5f});
    sleep(2.5f);
    EXPECT_FALSE(c.stuck->HasBoxAnalysisResult());
    sleep(0.7f);
    EXPECT_EQ(c.imobileReports, 1);
}

TEST_F(ObstacleSensingTest, TwoCarsWaitingForEachOtherReportOnce) {
    MakeGround();
    SensingCar& a = MakeSensingCar({0, 0, 0});
    // Turned by 180 degrees and 8 m away, so the two sensor boxes face each other.
    SensingCar& b = MakeSensingCar({0, 0, 8}, 180);
    for (int i = 0; i < 265; ++i) {
        a.stuck->MarkSleeping();
        b.stuck->MarkSleeping();
        Step(kStep);
    }
    EXPECT_TRUE(a.stuck->HitVehicle(b.root));
    EXPECT_TRUE(b.stuck->HitVehicle(a.root));
    // Summed, so the test does not depend on which of the two cars reports first.
    EXPECT_EQ(a.imobileReports + b.imobileReports, 1);
}

TEST_F(ObstacleSensingTest, AnAnalysisKeepsTheFirstFourVehicles) {
    BoxAnalysisResult result;
    std::vector<GameObject*> vehicles;
    for (int i = 0; i < 5; ++i) {
        vehicles.push_back(Make("Vehicle" + std::to_string(i)));
        // With drivers at the wheel the vehicles do not count as immobile, so the later change in
        // HitImobileObstacle comes from MarkUnknown alone.
        vehicles.back()->AddComponent<VehicleComponents>()->driver =
            Make("Driver", vehicles.back())->transform();
        result.AddVehicle(vehicles.back());
    }
    EXPECT_EQ(result.vehicleCount, 4);
    // Index 3 is the fourth vehicle and is kept; index 4 is the fifth and is dropped.
    EXPECT_TRUE(result.HitVehicle(vehicles[3]));
    EXPECT_FALSE(result.HitVehicle(vehicles[4]));
    EXPECT_FALSE(result.HitImobileObstacle(nullptr));
    result.MarkUnknown();
    EXPECT_TRUE(result.HitImobileObstacle(nullptr));
}

TEST_F(ObstacleSensingTest, StuckTimersNeedForwardAndBackwardWithoutMoving) {
    GameObject* ai = Make("AI");
    auto* stuck = ai->AddComponent<VehicleStuckManager>();
    auto run = [&](float vertical, float speed, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            stuck->UpdateStates(vertical, speed);
            Step(kStep);
        }
        // One more update after the last step, so that the time of that step is counted before the
        // caller checks.
        stuck->UpdateStates(vertical, speed);
    };
    run(1, 0.1f, 1.6f);
    run(-1, 0.1f, 1.4f);
    EXPECT_FALSE(stuck->Imobile());
    // The backward push now totals 1.6 s after 1.4 s was too short; with the forward push done,
    // both halves are complete.
    run(-1, 0.1f, 0.2f);
    EXPECT_TRUE(stuck->Imobile());
    // Letting go of the pedals keeps a finished push.
    run(0, 0.1f, 0.5f);
    EXPECT_TRUE(stuck->Imobile());
    // A speed of 0.2 already counts as moving and discards the finished pushes.
    run(-1, 0.2f, 0.02f);
    EXPECT_FALSE(stuck->Imobile());
    // A pause in the middle restarts the push.
    run(1, 0.1f, 1.0f);
    run(0, 0.1f, 0.1f);
    run(1, 0.1f, 1.0f);
    // The two forward pushes add up to 2 s but were interrupted, so neither is long enough and the
    // full backward push does not complete the pair.
    run(-1, 0.1f, 1.6f);
    EXPECT_FALSE(stuck->Imobile());
    run(1, 0.1f, 1.6f);
    run(-1, 0.1f, 1.6f);
    EXPECT_TRUE(stuck->Imobile());
    stuck->ClearImobile();
    EXPECT_FALSE(stuck->Imobile());
    EXPECT_TRUE(log.Contains(LogType::Error, "VehicleStuckManager: no AICarBoxSensor under 'AI'"));
}

TEST_F(ObstacleSensingTest, TheCrawlSensorNeedsSixSecondsOfThrottle) {
    StuckSensor sensor;
    auto run = [&](float vertical, float speed, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            sensor.Update(vertical, speed);
            Step(kStep);
        }
    };
    run(1, 0.1f, 5.9f);
    EXPECT_FALSE(sensor.Stuck());
    // Reversing does not restart this timer, unlike the stuck manager's: 5.9 s forward and 0.2 s
    // backward make 6.1 s of throttle.
    run(-1, 0.1f, 0.2f);
    EXPECT_TRUE(sensor.Stuck());
    sensor.Clear();
    EXPECT_FALSE(sensor.Stuck());
    run(1, 0.1f, 5);
    // A moment at speed 0.3 restarts the count, so the two 5 s runs do not add up to 10 s.
    run(1, 0.3f, 0.02f);
    run(1, 0.1f, 5);
    EXPECT_FALSE(sensor.Stuck());
    // Time without throttle does not count; otherwise 5 s and 2 s would pass the limit.
    run(0, 0.0f, 2);
    EXPECT_FALSE(sensor.Stuck());
}

TEST_F(ObstacleSensingTest, AForcedBrakeLastsFromTheLatestCall) {
    MakeCar();
    skidBrake->SetEnabled(true);
    skidBrake->ForceBrake(1);
    Seconds(0.5f);
    // The second call replaces the first deadline: the brake holds 4.9 s after it and has ended at
    // 5.1 s.
    skidBrake->ForceBrake(5);
    Seconds(4.9f);
    EXPECT_TRUE(skidBrake->IsBreaking());
    Seconds(0.2f);
    EXPECT_FALSE(skidBrake->IsBreaking());
    skidBrake->ForceBrake(5);
    // Disabling the component ends a forced brake at once, with most of its 5 s left.
    skidBrake->SetEnabled(false);
    EXPECT_FALSE(skidBrake->IsBreaking());
}

TEST_F(ObstacleSensingTest, AForcedBrakeSwitchesTheSkidEffectOnUntilItsTimeIsOver) {
    game::SkidEffectControl* skid = nullptr;
    MakeCar([&] { skid = car->AddComponent<game::SkidEffectControl>(); });
    modes->SetMode(VehicleMode::AI);  // the effect runs for AI cars only
    skidBrake->SetEnabled(true);
    Step(kStep);
    ASSERT_FALSE(skid->EffectEnabled());
    skidBrake->ForceBrake(1);
    // Checked without a step in between: the effect starts inside the ForceBrake call.
    EXPECT_TRUE(skid->EffectEnabled());
    Seconds(0.9f);
    EXPECT_TRUE(skid->EffectEnabled());
    Seconds(0.2f);
    EXPECT_FALSE(skid->EffectEnabled());
    skidBrake->ForceBrake(5);
    skidBrake->SetEnabled(false);
    EXPECT_FALSE(skid->EffectEnabled());
}

TEST_F(ObstacleSensingTest, AnEmptyCarIsBrakedAndPutToRestOnce) {
    MakeGround();
    VehicleComponents* hub = nullptr;
    CarStopper* stopper = nullptr;
    MakeCar(
        [&] {
            controller->m_MaxHandbrakeTorque = 20000;
            hub = car->AddComponent<VehicleComponents>();
            stopper = car->AddComponent<CarStopper>();
        },
        false, false);
    Seconds(0.5f);
    body->SetVelocity(car->transform()->forward() * 5.0f);
    Step(kStep);
    EXPECT_TRUE(stopper->Stopping());
    EXPECT_EQ(controller->HandbreakInput(), 1.0f);
    // The stopper brakes through the handbrake and does not zero the velocity, so after one step
    // most of the 5 m/s is left.
    EXPECT_GT(ForwardSpeed(), 4.0f);
    Seconds(4);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);

    // A driver takes over.
    hub->driver = Make("Driver", car)->transform();
    Step(kStep);
    EXPECT_FALSE(stopper->Stopping());

    // The rope holds the stopper off for 4 s.
    hub->driver = nullptr;
    // Called before any step runs without a driver, so the stopper gets no chance to act first.
    stopper->Paralyze();
    // The car has come to rest and its body may be asleep, so it is woken before being pushed
    // again.
    body->WakeUp();
    body->SetVelocity(car->transform()->forward() * 5.0f);
    Seconds(1);
    EXPECT_FALSE(stopper->Stopping());
    // This makes 4.1 s since Paralyze, just past the hold.
    Seconds(3.1f);
    EXPECT_TRUE(stopper->Stopping());
}

}  // namespace
}  // namespace cartest
