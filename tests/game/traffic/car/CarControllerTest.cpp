// The car controller: the hold when idle, drive and brake torques by drive type, traction control, the
// speed cap against the gearbox, the steer helper and the wheel animation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/game/traffic/CarScene.h"

using namespace engine;
using namespace game;

namespace cartest {
namespace {

class CarControllerTest : public CarScene {
protected:
    // A car settled on the ground, nobody at the wheel.
    void SettledCar() {
        MakeGround();
        MakeCar();
        Seconds(1);
    }
    // A car floating high above the ground without gravity: its wheels touch nothing.
    void FloatingCar(CarDriveType type, int extraWheels = 0) {
        MakeCar([&] {
            controller->m_CarDriveType = type;
            for (int i = 0; i < extraWheels; ++i) {
                GameObject* w = Make("Extra" + std::to_string(i), car);
                controller->m_WheelColliders.emplace_back(w->AddComponent<WheelCollider>());
            }
        });
        car->transform()->SetPosition({0, 50, 0});
        body->SetUseGravity(false);
        Step(kStep);
    }
};

TEST_F(CarControllerTest, AnIdleCarBelowWalkingPaceHoldsItselfWithTheRearHandbrake) {
    SettledCar();
    controller->Move(0, 0, 0, 0);
    EXPECT_EQ(controller->HandbreakInput(), 1.0f);
    EXPECT_EQ(Wheel(2)->brakeTorque(), std::numeric_limits<float>::max());
    EXPECT_EQ(Wheel(3)->brakeTorque(), std::numeric_limits<float>::max());
    EXPECT_EQ(Wheel(0)->brakeTorque(), 0.0f);

    body->SetVelocity(car->transform()->forward() * 2.0f);
    controller->Move(0, 0, 0, 0);
    EXPECT_EQ(controller->HandbreakInput(), 0.0f);
    EXPECT_EQ(Wheel(2)->brakeTorque(), 0.0f);
}

struct DriveCase {
    CarDriveType type;
    float accel;
    float footbrake;
    float torques[4];  // motor torque per wheel
    float brake;       // brake torque on every wheel
};

TEST_F(CarControllerTest, EachDriveTypeSpreadsThrustAndReverseOnItsWheelsAndBrakesAll) {
    // Traction starts at 1200 - 0.5 x 1200 = 600 and gains 10 x 0.5 per driven wheel and step.
    const DriveCase cases[] = {
        {CarDriveType::FourWheelDrive, 1, 0, {155, 155, 155, 155}, 0},
        {CarDriveType::FrontWheelDrive, 1, 0, {305, 305, 0, 0}, 0},
        {CarDriveType::RearWheelDrive, 1, 0, {0, 0, 305, 305}, 0},
        {CarDriveType::FourWheelDrive, -1, 0, {-300, -300, -300, -300}, 0},
        {CarDriveType::FourWheelDrive, -1, -1, {-300, -300, -300, -300}, 5000},
        {CarDriveType::RearWheelDrive, -0.5f, -0.5f, {0, 0, -150, -150}, 2500},
    };
    for (const DriveCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + static_cast<int>(c.accel * 10 + c.footbrake));
        FloatingCar(c.type);
        controller->Move(0.5f, c.accel, c.footbrake, 0);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(Wheel(i)->motorTorque(), c.torques[i]) << i;
            EXPECT_FLOAT_EQ(Wheel(i)->brakeTorque(), c.brake) << i;
        }
        EXPECT_FLOAT_EQ(Wheel(0)->steerAngle(), 12.5f);
        EXPECT_FLOAT_EQ(Wheel(1)->steerAngle(), 12.5f);
        EXPECT_EQ(Wheel(2)->steerAngle(), 0.0f);
        EXPECT_EQ(controller->AccelInput(), c.accel);
        EXPECT_EQ(controller->BrakeInput(), -c.footbrake);
        Object::DestroyImmediate(car);
    }
}

TEST_F(CarControllerTest, FourWheelDriveOnSixWheelsSharesTorqueSixWaysAndAdjustsTractionPerWheel) {
    FloatingCar(CarDriveType::FourWheelDrive, 2);
    // Start: 600, then six gains of 5 in Start's own Move.
    EXPECT_FLOAT_EQ(controller->CurrentTorque(), 630);
    controller->Move(0, 1, 0, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(Wheel(i)->motorTorque(), 105) << i;
    EXPECT_FLOAT_EQ(controller->CurrentTorque(), 660);
}

TEST_F(CarControllerTest, SpinningTyresCutTheTorqueUntilTheyGrip) {
    SettledCar();
    WheelFrictionCurve ice;
    ice.stiffness = 0.01f;
    for (int i = 0; i < 4; ++i)
        Wheel(i)->SetForwardFriction(ice);
    controller->Move(0, 1, 0, 0);
    float before = controller->CurrentTorque();
    Step(kStep);
    controller->Move(0, 1, 0, 0);
    EXPECT_LT(controller->CurrentTorque(), before);
}

TEST_F(CarControllerTest, TheSpeedCapUsesTheCarsUnitWhileTheGearboxComparesMilesPerHour) {
    FloatingCar(CarDriveType::FourWheelDrive);
    controller->m_SpeedType = SpeedType::KPH;
    controller->m_Topspeed = 200;
    for (int i = 0; i < 10; ++i) {
        body->SetVelocity({0, 0, 100});
        controller->Move(0, 0, 0, 0);
    }
    EXPECT_NEAR(body->velocity().magnitude(), 200 / 3.6f, 1e-3f);
    // 55.6 m/s is 124 mph: 0.62 of 200, the fourth of five gear bands.
    EXPECT_NEAR(controller->CurrentSpeed(), 124.3f, 0.1f);
    EXPECT_EQ(controller->GearNum(), 3);
    EXPECT_GT(controller->Revs(), 0.0f);
    EXPECT_LE(controller->Revs(), 1.0f);

    // Gears come down one per move as the car slows.
    body->SetVelocity({0, 0, 1});
    controller->Move(0, 0, 0, 0);
    EXPECT_EQ(controller->GearNum(), 2);
}

TEST_F(CarControllerTest, TheSteerHelperTurnsTheVelocityWithSmallYawChangesOnly) {
    SettledCar();
    controller->m_SteerHelper = 0.5f;
    auto turnTo = [&](float yaw) {
        car->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        body->SetVelocity({0, 0, 10});
        controller->SteerHelper();
        return Vector3::SignedAngle(Vector3::forward, body->velocity(), Vector3::up);
    };
    controller->UpdateOldRotation();
    EXPECT_NEAR(turnTo(6), 3.0f, 0.01f);
    EXPECT_NEAR(turnTo(20), 0.0f, 0.01f);  // 14 degrees: ignored, but remembered
    EXPECT_NEAR(turnTo(24), 2.0f, 0.01f);

    // With a wheel in the air it does nothing and keeps the old yaw.
    Wheel(3)->gameObject()->transform()->SetLocalPosition({0.8f, 5, -1.4f});
    Step(kStep);
    EXPECT_NEAR(turnTo(28), 0.0f, 0.01f);
    Wheel(3)->gameObject()->transform()->SetLocalPosition({0.8f, -0.3f, -1.4f});
    Step(kStep);
    EXPECT_NEAR(turnTo(30), 3.0f, 0.01f);
}

TEST_F(CarControllerTest, WheelMeshesFollowTheirWheelsAndGoBackOnceWhenAnimationStops) {
    SettledCar();
    Transform* mesh = controller->m_WheelMeshes[0]->transform();
    Vector3 initial = mesh->localPosition();
    controller->Animate(0.02f);
    Vector3 pose;
    Quaternion rotation;
    Wheel(0)->GetWorldPose(pose, rotation);
    EXPECT_LT(Vector3::Distance(mesh->position(), pose), 1e-4f);
    EXPECT_GT(Vector3::Distance(mesh->localPosition(), initial), 0.01f);

    controller->SetAnimated(false);
    EXPECT_FALSE(controller->Animated());
    EXPECT_LT(Vector3::Distance(mesh->localPosition(), initial), 1e-5f);
    mesh->SetLocalPosition({5, 5, 5});
    controller->SetAnimated(false);
    controller->Animate(0.02f);
    EXPECT_EQ(mesh->localPosition(), Vector3(5, 5, 5));
    controller->SetAnimated(true);
    EXPECT_EQ(mesh->localPosition(), Vector3(5, 5, 5));
    controller->Animate(0.02f);
    EXPECT_LT(Vector3::Distance(mesh->position(), pose), 1e-4f);
}

TEST_F(CarControllerTest, TheDrivingCallDrivesBrakesAndTurnsACarOnFlatGround) {
    SettledCar();
    float startZ = car->transform()->position().z;
    for (int i = 0; i < 150; ++i) {
        controller->Move(0, 1, 0, 0);
        Step(kStep);
    }
    EXPECT_GT(ForwardSpeed(), 5.0f);
    EXPECT_GT(car->transform()->position().z - startZ, 5.0f);
    EXPECT_NEAR(car->transform()->position().y, kRestHeight, 0.1f);
    EXPECT_GT(controller->CurrentSpeed(), 10.0f);

    for (int i = 0; i < 100; ++i) {
        controller->Move(1, 0.5f, 0, 0);
        Step(kStep);
    }
    float yaw = car->transform()->eulerAngles().y;
    EXPECT_GT(yaw, 20.0f);
    EXPECT_LT(yaw, 270.0f);

    for (int i = 0; i < 200; ++i) {
        controller->Move(0, 0, -1, 0);
        Step(kStep);
    }
    EXPECT_LT(body->velocity().magnitude(), 0.1f);
    EXPECT_GT(car->transform()->up().y, 0.99f);
}

}  // namespace
}  // namespace cartest
