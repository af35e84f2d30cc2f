// Driving to a target and by direct commands: steering and speed toward a point or an object, standing
// without a target, the avoidance rays' steering rules, backing up when blocked or stuck, the send rules,
// and the manual controller with and without the forced brake.
#include <gtest/gtest.h>

#include "game/core/services/Layers.h"
#include "tests/game/traffic/CarScene.h"

using namespace engine;
using namespace game;

namespace cartest {
namespace {

// Stands in for a car's wheels: records the driving calls and steer-helper runs.
class MoveSpy : public MonoBehaviour, public IVehicleController {
public:
    void Move(float s, float a, float f, float h) override {
        ++moves;
        steering = s;
        accel = a;
        footbrake = f;
        handbrake = h;
    }
    void SetOptimizedForAI(bool) override {}
    void UpdateOldRotation() override {}
    void SteerHelper() override { ++helperRuns; }
    bool MoveEachFrame() override { return false; }

    int moves = 0, helperRuns = 0;
    float steering = 0, accel = 0, footbrake = 0, handbrake = 0;
};

class TargetDrivingTest : public CarScene {
protected:
    // An AI car in Target mode (or another AI mode).
    void MakeAICar(AIVehicleMode mode = AIVehicleMode::Target) {
        MakeCar([&] {
            modes->mode = VehicleMode::AI;
            aiModes->mode = mode;
        });
    }

    GameObject* MakeWall(const Vector3& position, const Vector3& size, int layer = Layers::Default) {
        GameObject* wall = Make("Wall");
        wall->SetLayer(layer);
        wall->transform()->SetPosition(position);
        wall->AddComponent<BoxCollider>()->SetSize(size);
        return wall;
    }

    // An AI car on the ground with walls across its way at the given distances ahead (or behind), settled,
    // then set off toward a point far ahead.
    void SetOffAmongWalls(std::initializer_list<float> wallsAtZ, float wallDepth = 0.2f,
                          int layer = Layers::Default) {
        MakeGround();
        MakeAICar();
        for (float z : wallsAtZ)
            MakeWall({0, 0.75f, z}, {6, 2, wallDepth}, layer);
        Seconds(0.5f);
        targetting->SetTarget({0, 0, 100}, TargetMode::Default);
    }

    float Distance(const Vector3& point) const {
        Vector3 d = car->transform()->position() - point;
        d.y = 0;
        return d.magnitude();
    }
};

TEST_F(TargetDrivingTest, WithoutATargetTheCarStandsBraked) {
    MakeGround();
    MakeAICar();
    Seconds(0.5f);
    const Vector3 start = car->transform()->position();
    Seconds(3);
    EXPECT_FALSE(targetting->HasTarget());
    EXPECT_EQ(controller->HandbreakInput(), 1.0f);
    EXPECT_EQ(controller->BrakeInput(), 1.0f);
    EXPECT_LT((car->transform()->position() - start).magnitude(), 0.05f);
}

TEST_F(TargetDrivingTest, ATargetToTheRightIsApproachedSlowlyWithFullRightSteering) {
    MakeGround();
    MakeAICar();
    Seconds(0.5f);
    targetting->SetTarget({40, 0, 0.75f}, TargetMode::Default);
    Seconds(0.04f);
    EXPECT_EQ(controller->CurrentSteerAngle(), controller->MaxSteer());
    EXPECT_FLOAT_EQ(controller->AccelInput(), 0.8f);
    EXPECT_EQ(controller->HandbreakInput(), 0.0f);
    // While the target lies more than 30 degrees off, the car keeps to the slow speed.
    for (int i = 0; i < 60; ++i) {
        Seconds(kStep);
        EXPECT_LT(ForwardSpeed(), targetting->slowSpeed + 0.5f);
    }
    Seconds(12);
    EXPECT_LT(Distance({40, 0, 0.75f}), 6.0f);
}

TEST_F(TargetDrivingTest, AnObjectTargetIsFollowedAtCruisingSpeed) {
    MakeGround();
    MakeAICar();
    GameObject* goal = Make("Goal");
    goal->transform()->SetPosition({0, 0, 150});
    Seconds(0.5f);
    targetting->SetTarget(goal);
    EXPECT_TRUE(targetting->HasTarget());
    Seconds(8);
    EXPECT_GT(ForwardSpeed(), targetting->slowSpeed + 2);
    EXPECT_LT(ForwardSpeed(), targetting->expectedSpeed + 1);
    // The object moves; the car turns after it.
    goal->transform()->SetPosition({-60, 0, car->transform()->position().z});
    Seconds(0.1f);
    EXPECT_EQ(controller->CurrentSteerAngle(), -controller->MaxSteer());
    targetting->ClearTarget();
    Seconds(0.1f);
    EXPECT_EQ(controller->HandbreakInput(), 1.0f);
}

TEST_F(TargetDrivingTest, AWallCloseAheadMakesTheCarBackUp) {
    SetOffAmongWalls({3.0f});
    Seconds(0.1f);
    EXPECT_EQ(controller->AccelInput(), -1.0f);
    Seconds(1.0f);
    EXPECT_LT(ForwardSpeed(), -0.5f);
    EXPECT_LE(controller->CurrentSteerAngle(), 0.0f);
    // Reverse ends after 2.5 s and the car drives forward again.
    Seconds(1.6f);
    EXPECT_GE(controller->AccelInput(), 0.0f);
}

TEST_F(TargetDrivingTest, TheBackRayEndsTheReverseThrottle) {
    SetOffAmongWalls({3.0f, -3.0f});
    Seconds(0.1f);
    EXPECT_EQ(controller->AccelInput(), 0.0f);
    EXPECT_EQ(controller->BrakeInput(), 1.0f);
}

TEST_F(TargetDrivingTest, FastReversingReleasesTheThrottle) {
    SetOffAmongWalls({3.0f});
    Seconds(0.1f);
    body->SetVelocity(car->transform()->forward() * -6.0f);
    Step(kStep);
    EXPECT_EQ(controller->AccelInput(), 0.0f);
    EXPECT_FLOAT_EQ(controller->BrakeInput(), 0.3f);
}

// A low wall the rays do not see: after 6 s of throttle without moving the car backs up.
TEST_F(TargetDrivingTest, AStuckCarBacksUp) {
    SetOffAmongWalls({2.6f}, 1, Layers::Climbable);
    Seconds(5.5f);
    EXPECT_GT(controller->AccelInput(), 0.0f);
    Seconds(1.5f);
    EXPECT_EQ(controller->AccelInput(), -1.0f);
    Seconds(1);
    EXPECT_LT(ForwardSpeed(), -0.2f);
}

TEST_F(TargetDrivingTest, InputsAreSentOnChangeOrEveryTwoSeconds) {
    GameObject* root = Make("SpyCar");
    root->SetActive(false);
    root->AddComponent<Rigidbody>()->SetUseGravity(false);
    auto* spy = root->AddComponent<MoveSpy>();
    GameObject* ai = Make("AI", root);
    auto* driver = ai->AddComponent<TargettingVehicleController>();
    ai->AddComponent<SkidBrake>();
    ai->AddComponent<RoadSeeker>()->SetEnabled(false);
    root->SetActive(true);
    driver->SetTarget({0, 0, 1000}, TargetMode::Default);
    Step(kStep);
    EXPECT_EQ(spy->moves, 1);
    EXPECT_FLOAT_EQ(spy->accel, 0.8f);
    Seconds(4.5f);
    EXPECT_EQ(spy->moves, 3);
    EXPECT_GT(spy->helperRuns, 200);
    // A target to the right changes the steering: sent at once.
    driver->SetTarget({10, 0, 1}, TargetMode::Default);
    Step(kStep);
    EXPECT_EQ(spy->moves, 4);
    EXPECT_EQ(spy->steering, 1.0f);

    // The manual controller sends every step.
    driver->SetEnabled(false);
    auto* manualDriver = ai->AddComponent<ManualVehicleController>();
    manualDriver->VerticalInput = 0.5f;
    Seconds(1);
    EXPECT_EQ(spy->moves, 4 + 50);
    EXPECT_EQ(spy->accel, 0.5f);
}

// The avoidance rules on given ray results (distance 0 = no hit).
TEST_F(TargetDrivingTest, ForwardSteeringAvoidsWhatTheRaysSee) {
    GameObject* root = Make("RayCar");
    root->SetActive(false);
    root->AddComponent<Rigidbody>();
    root->AddComponent<MoveSpy>();
    auto* navigation = root->AddComponent<CarNavigationRaycasts>();
    GameObject* ai = Make("AI", root);
    auto* driver = ai->AddComponent<TargettingVehicleController>();
    root->SetActive(true);
    struct Case {
        const char* what;
        float m, l0, l1, r0, r1;
        float angle, speed;
        float steering;
        bool slowDown;
    };
    const Case cases[] = {
        {"close ahead, target right", 2, 0, 0, 0, 0, 10, 3, 1, false},
        {"close ahead, keeps escaping right", 2, 0, 0, 0, 0, -40, 3, 1, false},
        {"right free not clear, left clear: keeps right", 2, 0, 0, 5, 0, -40, 3, 1, false},
        {"right blocked, left clear", 2, 0, 0, 1, 0, 10, 3, -1, false},
        {"both blocked, right more open", 2, 0.5f, 0.5f, 1.5f, 1.0f, 0, 8, 1, true},
        {"both blocked, slow", 2, 0.5f, 0.5f, 1.5f, 1.0f, 0, 3, 1, false},
        {"both blocked, left more open", 2, 1.0f, 0.9f, 0.5f, 0.5f, 0, 3, -1, false},
        {"both blocked tight", 2, 0.5f, 0.5f, 0.6f, 0.6f, 0, 3, 0, false},
        {"left side ray far", 0, 2, 0, 0, 0, 0, 3, 0.6f, false},
        {"left side ray near", 0, 0, 1, 0, 0, 0, 3, 1, false},
        {"right ray near", 0, 0, 0, 0, 1, 0, 3, -1, false},
        {"middle ray only, far", 3.5f, 0, 0, 0, 0, 0, 3, -0.6f, false},
        {"both sides hit, no middle", 0, 2, 2, 2, 2, 15, 3, 0.5f, false},
        {"clear, target far left", 0, 0, 0, 0, 0, -60, 3, -1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        struct Ray {
            ClimbRaycast& ray;
            float distance;
        };
        for (const Ray& r : {Ray{navigation->frontMiddle, k.m}, Ray{navigation->frontLeft0, k.l0},
                             Ray{navigation->frontLeft1, k.l1}, Ray{navigation->frontRight0, k.r0},
                             Ray{navigation->frontRight1, k.r1}}) {
            r.ray.hit = r.distance > 0;
            r.ray.hitDistance = r.distance > 0 ? r.distance : ClimbRaycast::NoHitDistance;
        }
        bool slowDown = false;
        EXPECT_FLOAT_EQ(driver->GetForwardSteer(k.angle, k.speed, slowDown), k.steering);
        EXPECT_EQ(slowDown, k.slowDown);
    }
}

TEST_F(TargetDrivingTest, TheManualControllerSendsTheScriptedInputs) {
    MakeGround();
    MakeAICar(AIVehicleMode::Manual);
    Seconds(0.5f);
    manual->HorizontalInput = 0.5f;
    manual->VerticalInput = 1;
    Seconds(2);
    EXPECT_FLOAT_EQ(controller->CurrentSteerAngle(), 0.5f * controller->MaxSteer());
    EXPECT_EQ(controller->AccelInput(), 1.0f);
    EXPECT_GT(ForwardSpeed(), 2);
    skidBrake->ForceBrake(1);
    Step(kStep);
    EXPECT_EQ(controller->AccelInput(), 0.0f);
    EXPECT_EQ(controller->BrakeInput(), 1.0f);
    EXPECT_EQ(controller->HandbreakInput(), 1.0f);
    Seconds(1.1f);
    EXPECT_EQ(controller->AccelInput(), 1.0f);
}

}  // namespace
}  // namespace cartest
