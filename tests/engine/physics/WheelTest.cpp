#include <algorithm>
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// A 1,000 kg box car with four wheels of radius 0.35 on 0.2 m of travel, resting half compressed: each
// wheel's top sits 0.3 m below the body's centre, so at rest the body's centre is 0.3 + 0.1 + 0.35 = 0.75
// above the ground.
class WheelTest : public PhysicsTest {
protected:
    static constexpr float kRestHeight = 0.75f;

    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    WheelCollider* wheels[4] = {};

    void MakeCar(const Vector3& position = {0, kRestHeight, 0}) {
        car = Box("Car", position, {2, 1, 4});
        body = Body(car, 1000);
        const Vector3 places[4] = {
            {-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
        for (int i = 0; i < 4; ++i) {
            GameObject* w = Make("Wheel" + std::to_string(i), car);
            w->transform()->SetLocalPosition(places[i]);
            wheels[i] = w->AddComponent<WheelCollider>();
            wheels[i]->SetRadius(0.35f);
            wheels[i]->SetSuspensionDistance(0.2f);
        }
    }
    void Motor(float torque) {
        for (WheelCollider* w : wheels)
            w->SetMotorTorque(torque);
    }
    void Brake(float torque) {
        for (WheelCollider* w : wheels)
            w->SetBrakeTorque(torque);
    }
    float ForwardSpeed() const { return Vector3::Dot(body->velocity(), car->transform()->forward()); }
};

TEST_F(WheelTest, ACarSettlesAtTheSuspensionTargetAndReportsItsGroundHits) {
    GameObject* ground = Ground();
    MakeCar({0, 1.2f, 0});
    EXPECT_FALSE(wheels[0]->isGrounded());
    Seconds(3);
    EXPECT_NEAR(car->transform()->position().y, kRestHeight, 0.01f);
    EXPECT_LT(body->velocity().magnitude(), 0.02f);
    for (WheelCollider* w : wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_TRUE(w->isGrounded());
        EXPECT_EQ(hit.collider, ground->GetComponent<Collider>());
        ExpectNear(hit.normal, Vector3::up, 1e-3f);
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
        EXPECT_NEAR(hit.force, 250 * 9.81f, 30.0f);
        EXPECT_NEAR(w->sprungMass(), 250.0f, 1e-3f);
        Vector3 position;
        Quaternion rotation;
        w->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, 0.35f, 0.01f);
    }
}

TEST_F(WheelTest, AParkedCarFallsAsleepOnItsWheelsAndWakesWhenAWheelDrives) {
    Ground();
    MakeCar();
    Seconds(4);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_TRUE(wheels[0]->isGrounded());
    EXPECT_NEAR(car->transform()->position().y, kRestHeight, 0.01f);
    Motor(100);
    Seconds(0.5f);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(ForwardSpeed(), 0.3f);
}

TEST_F(WheelTest, ACarStoppedOnAStreetSizedGroundComesToRestAndSleeps) {
    // The city's ground: the wheels' rays must meet it exactly, or the suspension jitters on the error.
    Box("City ground", {0, -0.5f, 0}, {400, 1, 400});
    MakeCar({120, kRestHeight, -80});
    Motor(600);
    Seconds(2);
    ASSERT_GT(ForwardSpeed(), 2.0f);
    Motor(0);
    Brake(3000);
    Seconds(5);
    float fastest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        fastest = std::max(fastest, body->velocity().magnitude());
    }
    EXPECT_LT(fastest, 1e-3f);
    EXPECT_NEAR(car->transform()->position().y, kRestHeight, 1e-3f);
    Seconds(3);
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(WheelTest, AWheelFollowsItsBodyWhenItMovesToAnotherOrGetsOneOfItsOwn) {
    MakeCar();
    EXPECT_EQ(wheels[0]->attachedRigidbody(), body);
    GameObject* trailer = Box("Trailer", {0, 3, 0});
    Rigidbody* trailerBody = Body(trailer, 200);
    wheels[0]->transform()->SetParent(trailer->transform());
    EXPECT_EQ(wheels[0]->attachedRigidbody(), trailerBody);
    Rigidbody* own = wheels[0]->gameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(wheels[0]->attachedRigidbody(), own);
    Object::DestroyImmediate(own);
    EXPECT_EQ(wheels[0]->attachedRigidbody(), trailerBody);
    Object::DestroyImmediate(trailerBody);
    EXPECT_EQ(wheels[0]->attachedRigidbody(), nullptr);
}

TEST_F(WheelTest, TriggersAndTheCarsOwnCollidersDoNotHoldTheWheelsUp) {
    Ground();
    GameObject* zone = Box("Zone", {0, 0.2f, 0}, {10, 0.4f, 10});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    MakeCar();
    // A collider of the car's own below a wheel.
    Box("Skirt", {0, 0, 0}, {0.1f, 0.1f, 0.1f})->transform()->SetParent(car->transform(), false);
    car->transform()->Find("Skirt")->SetLocalPosition({-0.8f, -0.6f, 1.4f});
    Seconds(2);
    EXPECT_NEAR(car->transform()->position().y, kRestHeight, 0.01f);
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->name(), "Ground");
}

TEST_F(WheelTest, AWheelsTriggerSphereReportsToTheWheelAndItsBodyButNeverMeetsItsOwnVehicle) {
    Ground()->SetLayer(20);
    GameObject* plank = Box("Plank", {0, 0.05f, 3}, {4, 0.1f, 0.5f});
    plank->SetLayer(10);
    GameObject* zone = Box("Zone", {0, 0.3f, 6}, {6, 0.6f, 1});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    MakeCar();
    car->SetLayer(10);
    // The wheels' spheres meet layer 10 only; the car's own box is on it too.
    for (WheelCollider* w : wheels) {
        auto* sphere = w->gameObject()->AddComponent<SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetCenter({0, -0.1f, 0});
        sphere->SetRadius(0.35f);
        sphere->SetExcludeLayers(LayerMask(~(1u << 10)));
    }
    auto* wheelLog = wheels[0]->gameObject()->AddComponent<ContactLog>();
    auto* carLog = car->AddComponent<ContactLog>();
    Body(Box("Crate", {0, 1.5f, -1}, {0.5f, 0.5f, 0.5f}), 10);
    Seconds(1);
    Motor(150);
    bool entered = false;
    for (int i = 0; i < 150 && !entered; ++i) {
        carLog->Clear();
        Steps(1);
        entered = wheelLog->Count("trigger-enter Plank") > 0;
    }
    ASSERT_TRUE(entered);
    // The front wheels' overlaps reach the body's object too, before the step's collisions.
    EXPECT_EQ(carLog->events,
              (std::vector<std::string>{"trigger-enter Plank", "trigger-enter Plank", "stay Crate"}));
    Seconds(3);
    EXPECT_GT(car->transform()->position().z, 5.0f);
    EXPECT_EQ(wheelLog->Count("trigger-enter Plank"), 1);
    EXPECT_EQ(wheelLog->Count("trigger-exit Plank"), 1);
    for (const std::string& e : wheelLog->events)
        EXPECT_NE(e.find("Plank"), std::string::npos) << e;
    // The zone counts the car once, never a wheel.
    EXPECT_EQ(zoneLog->Count("trigger-enter Car"), 1);
    for (const std::string& e : zoneLog->events)
        EXPECT_NE(e.find("Car"), std::string::npos) << e;
}

TEST_F(WheelTest, MotorTorqueDrivesTheCarForwardAndBrakesStopIt) {
    Ground();
    MakeCar();
    Seconds(0.5f);
    Motor(250);
    Seconds(3);
    float speed = ForwardSpeed();
    // 2,860 N over 1,000 kg for 3 s: about 8.6 m/s.
    EXPECT_NEAR(speed, 250 * 4 / 0.35f / 1000 * 3, 0.5f);
    EXPECT_GT(car->transform()->position().z, 3.0f);
    EXPECT_NEAR(std::fabs(car->transform()->position().x), 0.0f, 0.05f);
    EXPECT_NEAR(wheels[0]->rpm(), speed / 0.35f * 60 / 6.2831853f, 2.0f);
    WheelHit hit;
    ASSERT_TRUE(wheels[2]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.0f);

    Motor(0);
    Brake(1500);
    Seconds(2);
    EXPECT_LT(std::fabs(ForwardSpeed()), 0.05f);
    float stoppedAt = car->transform()->position().z;
    Seconds(1);
    EXPECT_NEAR(car->transform()->position().z, stoppedAt, 0.01f);
    EXPECT_NEAR(wheels[0]->rpm(), 0.0f, 0.5f);
}

TEST_F(WheelTest, BrakedRearWheelsHoldACarOnATwentyDegreeSlopeAndWeakBrakesLetItRoll) {
    const Quaternion tilt = Quaternion::Euler(20, 0, 0);  // falls away along +z
    GameObject* ramp = Box("Ramp", {0, 0, 0}, {20, 1, 80});
    ramp->transform()->SetRotation(tilt);
    MakeCar(tilt * Vector3(0, 0.5f + kRestHeight, 0));
    car->transform()->SetRotation(tilt);
    struct Case {
        float brake;
        bool holds;
    };
    // The weight's pull along the slope, about 3,360 N, needs 590 N·m at each rear wheel.
    for (const Case& c : {Case{1e9f, true}, Case{300.0f, false}}) {
        wheels[2]->SetBrakeTorque(c.brake);
        wheels[3]->SetBrakeTorque(c.brake);
        body->WakeUp();
        Seconds(1);
        const Vector3 from = car->transform()->position();
        Seconds(10);
        const float moved = Vector3::Distance(car->transform()->position(), from);
        if (c.holds) {
            EXPECT_LT(moved, 0.01f);
        } else {
            EXPECT_GT(moved, 1.0f);
        }
    }
}

TEST_F(WheelTest, ExcessTorqueSpinsTheTyreBeyondTheExtremumSlip) {
    Ground();
    MakeCar();
    Seconds(0.5f);
    // Far above what 2,450 N of load at friction 1 carries.
    Motor(3000);
    Steps(2);
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, wheels[0]->forwardFriction().extremumSlip);
    EXPECT_GT(wheels[0]->rpm() * 6.2831853f / 60 * 0.35f, ForwardSpeed());
}

TEST_F(WheelTest, SteeringTheFrontWheelsTurnsTheCarAndTheSidewaysForceHoldsItsLine) {
    Ground();
    MakeCar();
    Seconds(0.5f);
    Motor(250);
    wheels[0]->SetSteerAngle(20);
    wheels[1]->SetSteerAngle(20);
    Seconds(2);
    float yaw = car->transform()->eulerAngles().y;
    EXPECT_GT(yaw, 10.0f);
    EXPECT_LT(yaw, 180.0f);
    EXPECT_GT(car->transform()->position().x, 0.3f);
    // Sliding sideways stays small against the speed.
    Vector3 local = car->transform()->InverseTransformDirection(body->velocity());
    EXPECT_LT(std::fabs(local.x), 0.2f * std::fabs(local.z) + 0.05f);
    Vector3 position;
    Quaternion rotation;
    wheels[0]->GetWorldPose(position, rotation);
    EXPECT_NEAR(Vector3::SignedAngle(car->transform()->forward(), rotation * Vector3::right, Vector3::up),
                110.0f, 1.0f);
}

TEST_F(WheelTest, AWheelInTheAirReportsNoHitAndSpinsUnderTorque) {
    MakeCar({0, 20, 0});
    body->SetUseGravity(false);
    Motor(20);
    Seconds(1);
    WheelHit hit;
    hit.force = 5;
    EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
    EXPECT_FALSE(wheels[0]->isGrounded());
    EXPECT_EQ(hit.normal, Vector3::zero);
    EXPECT_EQ(hit.force, 0.0f);
    EXPECT_EQ(hit.forwardSlip, 0.0f);
    EXPECT_GT(wheels[0]->rpm(), 100.0f);
    EXPECT_LT(body->velocity().magnitude(), 1e-3f);
    Vector3 position;
    Quaternion rotation;
    wheels[0]->GetWorldPose(position, rotation);
    EXPECT_NEAR(position.y, 20 - 0.3f - 0.2f, 1e-3f);
}

}  // namespace
}  // namespace physics_test
