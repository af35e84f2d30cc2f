// The motorbike on the content's template: the player's ride through the bike driver, the wheel torques
// and brakes of each input, the steering limit with speed, the air pitch, the lean, and the crash rule.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/vehicles/damage/VehicleExplosion.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/motorbike/MotorbikeAnimator.h"
#include "game/vehicles/motorbike/MotorbikeControl.h"
#include "game/vehicles/motorbike/MotorbikeCrasher.h"
#include "game/vehicles/motorbike/PlayerMotorbikeController.h"
#include "tests/game/vehicles/VehicleScene.h"

using namespace engine;
using game::VehicleMode;

namespace vehicletest {
namespace {

// Spawn must run before the other helpers, which use the bike it makes. There is no player until a
// test creates one.
class MotorbikeTest : public VehicleScene {
protected:
    MotorbikeTest() {
        engine::TouchInput::SetKeyBindings(*engine::TouchKeyBindings::Parse(R"({
            "buttons": {"VehicleButton": ["f"], "VehicleForwardButton": ["i"], "VehicleBackButton": ["k"],
                        "SteerLeftButton": ["j"], "SteerRightButton": ["l"]}})",
                                                                            "motorbike bindings"));
    }
    // May be called again once the previous bike is destroyed, as the crash test does; both
    // pointers then move to the new one. The half second lets the bike settle on its wheels before
    // speeds are set.
    void Spawn() {
        bike = MakeCar("Motorbike", {0, 0, 4});
        ASSERT_NE(bike, nullptr);
        control = bike->GetComponent<game::MotorbikeControl>();
        ASSERT_NE(control, nullptr);
        Seconds(0.5f);
    }
    // Replaces the whole velocity, in metres per second along the bike's nose. No step follows, so
    // the next Drive or Control call reads exactly this speed.
    void Roll(float forward) {
        bike->GetComponent<Rigidbody>()->SetVelocity(bike->transform()->forward() * forward);
    }
    VehicleMode Mode() const { return bike->GetComponent<game::VehicleModesHandler>()->mode; }

    GameObject* bike = nullptr;
    game::MotorbikeControl* control = nullptr;
};

TEST_F(MotorbikeTest, ThePlayerGetsOnRidesAndGetsOff) {
    Spawn();
    game::VehicleComponents* hub = Hub(bike);
    MakePlayer(AtHandle(hub->handleTrigger), 90);
    auto* driver = player->GetComponent<game::BikeDriver>();
    ASSERT_NE(driver, nullptr);
    Seconds(0.3f);
    driver->Run(false, false, false);
    ASSERT_TRUE(driver->Running());
    // Getting on takes time, so the test waits for both the seated rider and the player mode.
    ASSERT_TRUE(Until([&] { return driver->SittingInVehicle() && Mode() == VehicleMode::Player; }, 6));
    EXPECT_EQ(hub->driver.get(), player->transform());
    EXPECT_EQ(ActivePanel(), game::PanelType::Vehicle);
    // Boarding renames the bike, so its template name no longer finds it.
    EXPECT_EQ(bike->name(), "stolen");
    Press(KeyCode::I);
    Seconds(2);
    Release(KeyCode::I);
    // It started at z = 4, so it has covered more than six metres.
    EXPECT_GT(bike->transform()->position().z, 10.0f);
    Press(KeyCode::K);
    // Holding back brakes only while the bike rolls forward and drives it backward once it is
    // slow, so the key is let go as soon as the speed falls below 0.5 m/s.
    ASSERT_TRUE(Until([&] { return bike->GetComponent<Rigidbody>()->velocity().magnitude() < 0.5f; }, 10));
    Release(KeyCode::K);
    driver->Stop();
    ASSERT_TRUE(Until([&] { return !driver->Running(); }, 5));
    EXPECT_EQ(Mode(), VehicleMode::Empty);
    EXPECT_EQ(hub->driver, nullptr);
    EXPECT_EQ(ActivePanel(), game::PanelType::Game);
}

TEST_F(MotorbikeTest, EachInputGivesItsTorquesAndTheTemplateLetsTheBikeSteerAtSpeed) {
    Spawn();
    auto* player = bike->GetComponent<game::PlayerMotorbikeController>();
    struct Case {
        // Speed is in m/s along the nose, negative for rolling back; the torque and brake are
        // those of the back wheel.
        float speed, pedal;
        float torque, brake;
    } cases[] = {
        {3.0f, -1, 0, 1500},  // back while rolling forward: the brake, no drive
        {1.0f, -1, -400, 0},  // slow: drive backward
        {-3.0f, -1, 0, 0},    // already faster than 2 m/s backward: no more drive
        {0.5f, 0, 0, 1500},   // left alone slowly: held by the brake
        {5.0f, 0, 0, 0},      // rolling on
        {5.0f, 1, 1800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed * 10 + c.pedal);
        Roll(c.speed);
        // No step is run between this call and the checks, so the torques come from this pedal and
        // this speed alone.
        player->Drive(c.pedal);
        EXPECT_FLOAT_EQ(control->backWheel->motorTorque(), c.torque);
        // The front wheel gets a quarter of the drive: 450 for 1800, and -100 for -400.
        EXPECT_FLOAT_EQ(control->frontWheel->motorTorque(), c.torque / 4);
        EXPECT_FLOAT_EQ(control->backWheel->brakeTorque(), c.brake);
    }
    // Steering: full lock at rest, narrowing to 6 degrees from 90 km/h.
    struct Steer {
        // At 52.5 km/h the angle is 18 degrees, halfway between the full 30 and the last 6; 120
        // km/h shows that it narrows no further.
        float kmh, angle;
    } steering[] = {{0, 30}, {10, 30}, {52.5f, 18}, {120, 6}};
    for (const Steer& s : steering) {
        SCOPED_TRACE(s.kmh);
        Roll(s.kmh / 3.6f);
        control->Control(1, 0, 0, 0);
        EXPECT_NEAR(control->frontWheel->steerAngle(), s.angle, 0.01f);
    }
    // With the constructor's limits (both speeds 0) any motion limits the steering to minSteerAngle.
    const game::MotorbikeControl plain;
    control->startLimitSteerSpeed = plain.startLimitSteerSpeed;
    control->maxSteerLimitSpeed = plain.maxSteerLimitSpeed;
    // Only 1.8 km/h, yet above a limit that starts and ends at zero.
    Roll(0.5f);
    control->Control(1, 0, 0, 0);
    EXPECT_NEAR(control->frontWheel->steerAngle(), control->minSteerAngle, 0.01f);
}

TEST_F(MotorbikeTest, InTheAirTheNoseGoesDownAndTheBikeCannotSteer) {
    Spawn();
    Rigidbody* body = bike->GetComponent<Rigidbody>();
    // Without gravity the bike stays high up for all twenty frames and its wheels never find the
    // ground.
    body->SetUseGravity(false);
    bike->transform()->SetPosition({0, 20, 4});
    Step(kFrame);
    Roll(10);
    control->Control(1, 1, 0, 0);
    EXPECT_EQ(control->frontWheel->steerAngle(), 0.0f);
    const float pitch = bike->transform()->eulerAngles().x;
    for (int i = 0; i < 20; ++i) {
        // No input is given, so the nose goes down without the rider's doing.
        control->Control(0, 0, 0, 0);
        Step(kFrame);
    }
    EXPECT_GT(Mathf::DeltaAngle(pitch, bike->transform()->eulerAngles().x), 0.5f) << "nose down";
    EXPECT_LT(std::abs(Mathf::DeltaAngle(bike->transform()->eulerAngles().z, 0)), 0.01f) << "never rolls";
}

TEST_F(MotorbikeTest, TheLeanGrowsWithSpeedAndSteeringUpToThirtyDegreesAtAHundredDegreesASecond) {
    Spawn();
    auto* animator = bike->GetComponent<game::MotorbikeAnimator>();
    // The third value is the time in seconds. At a hundred degrees a second, one second reaches
    // any allowed lean, so the first two calls show the wanted angle itself.
    animator->SetSpeed(5, 2, 1, true);
    EXPECT_NEAR(animator->LastTiltAngle(), -5.0f, 1e-4f);
    animator->SetSpeed(10, 10, 1, true);
    EXPECT_NEAR(animator->LastTiltAngle(), -30.0f, 1e-4f);
    // Back towards upright from -30: a tenth of a second allows 10 degrees, which leaves -20.
    animator->SetSpeed(0, 0, 0.1f, false);
    EXPECT_NEAR(animator->LastTiltAngle(), -20.0f, 1e-4f);
    // The computed angle must also reach the tilted object. Its Euler angle may read 340, which
    // DeltaAngle turns into -20.
    EXPECT_NEAR(Mathf::DeltaAngle(0, animator->tiltObject->localEulerAngles().z), -20.0f, 0.01f);
}

TEST_F(MotorbikeTest, AHardHitThrowsTheRiderOffACarsLesserHitToo) {
    struct Case {
        float impulse;
        const char* tag;
        // The same 4500 throws the rider when a vehicle hits and not otherwise, so the tag picks
        // the limit: between 3500 and 4500 for vehicles, between 4500 and 5500 for the rest.
        bool thrown;
    } cases[] = {{4500, "Untagged", false},
                 {5500, "Untagged", true},
                 {4500, "Vehicle", true},
                 {3500, "Vehicle", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.impulse);
        Spawn();
        MakePlayer({3, 0, 0});
        game::VehicleComponents* hub = Hub(bike);
        // Seats him without the walk and the mounting, which this test does not need.
        player->GetComponent<game::BikeDriver>()->RunDirectlySitting(hub);
        Step(kFrame);
        GameObject* other = Make("Hitter");
        other->SetTag(c.tag);
        // Serves only as the other party in a collision made by hand. Its vertical impulse of 8000
        // is above both limits, so the two cases that keep the rider would fail if height counted.
        auto* box = other->AddComponent<BoxCollider>();
        // Up and down does not count.
        bike->GetComponent<game::MotorbikeCrasher>()->OnCollisionEnter(
            engine::Collision(box, {}, Vector3(c.impulse, 8000, 0), Vector3::zero));
        EXPECT_EQ(hub->driver == nullptr, c.thrown);
        EXPECT_EQ(player->GetComponent<game::RagdollHelper>()->Ragdolled(), c.thrown);
        // All three go at once, so the next case starts with a new bike and nothing left to touch
        // it.
        Object::DestroyImmediate(player);
        Object::DestroyImmediate(bike);
        Object::DestroyImmediate(other);
    }
}

TEST_F(MotorbikeTest, AMotorbikeShotToPiecesBurnsAndExplodesIntoItsWreck) {
    Spawn();
    auto* health = bike->GetComponent<game::Health>();
    auto* explosion = bike->GetComponent<game::VehicleExplosion>();
    ASSERT_TRUE(health && explosion);
    // Half the health is enough to light the first engine fire but not to destroy the bike.
    health->ApplyDamage(health->maxHealth * 0.5f, game::DamageTypes::Shot, nullptr);
    Seconds(0.1f);
    EXPECT_TRUE(explosion->engineFire1->activeSelf());
    // This reference turns false when the object is destroyed, which the plain pointer cannot
    // show. The position is copied next for the same reason: the bike cannot be asked for it
    // afterwards.
    Ref<GameObject> alive = bike;
    const Vector3 where = bike->transform()->position();
    health->ApplyDamage(health->maxHealth, game::DamageTypes::Shot, nullptr);
    Seconds(0.1f);
    EXPECT_FALSE(alive);
    // The wreck is a separate object made from its own template, so it is looked up by name and
    // must stand where the bike stood.
    GameObject* wreck = GameObject::Find("MotorbikeWreck(Clone)");
    ASSERT_NE(wreck, nullptr);
    EXPECT_LT(Vector3::Distance(wreck->transform()->position(), where), 0.5f);
}

}  // namespace
}  // namespace vehicletest
