// The street vehicles' physical modes and crashes on the content's bicycle and gyroboard: the set-up of
// each mode, a parked vehicle turning loose, the thresholds that throw a rider off, and big damage.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/Health.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/street/AIBicycleController.h"
#include "game/vehicles/street/PlayerBicycleController.h"
#include "game/vehicles/street/PlayerGyroboardController.h"
#include "game/vehicles/street/StreetVehicleCrasher.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"
#include "tests/game/vehicles/VehicleScene.h"

using namespace engine;
using game::StreetVehicleMode;

namespace vehicletest {
namespace {

class StreetVehicleModesTest : public VehicleScene {
protected:
    GameObject* Spawn(const std::string& name, const Vector3& at = {0, 0, 4}, float yaw = 0) {
        GameObject* v = MakeCar(name, at, yaw);
        EXPECT_NE(v, nullptr) << name;
        return v;
    }
    static game::StreetVehicleModesHelper* Modes(GameObject* v) {
        return v->GetComponent<game::StreetVehicleModesHelper>();
    }
    static Rigidbody* Body(GameObject* v) { return v->GetComponent<Rigidbody>(); }
    static bool Active(GameObject* v, const std::string& path) {
        Transform* t = v->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    // A collision with that impulse (world frame) from an object with that tag.
    engine::Collision Hit(const Vector3& impulse, const std::string& tag = "Untagged") {
        GameObject* other = Make("Hitter");
        other->SetTag(tag);
        auto* box = other->AddComponent<BoxCollider>();
        return engine::Collision(box, {}, impulse, Vector3::zero);
    }
};

TEST_F(StreetVehicleModesTest, EachModeSetsUpCollidersWheelsConstraintsAndControls) {
    using C = RigidbodyConstraints;
    GameObject* bike = Spawn("Bicycle", {0, 0, 4}, 30);
    game::StreetVehicleModesHelper* modes = Modes(bike);
    ASSERT_NE(modes, nullptr);
    auto* player = bike->GetComponent<game::PlayerBicycleController>();
    auto* ai = bike->GetComponent<game::AIBicycleController>();
    Step(kFrame);
    struct Case {
        void (game::StreetVehicleModesHelper::*set)();
        StreetVehicleMode mode;
        bool wheels, riderColliders, playerControl, aiControl;
        C constraints;
    } cases[] = {
        {&game::StreetVehicleModesHelper::SetPlayerState, StreetVehicleMode::Player, true, true, true, false,
         C::FreezeRotationZ},
        {&game::StreetVehicleModesHelper::SetFreeState, StreetVehicleMode::Free, false, false, false, false,
         C::None},
        {&game::StreetVehicleModesHelper::SetAIState, StreetVehicleMode::AI, false, true, false, true,
         C::FreezePosition | C::FreezeRotationX | C::FreezeRotationZ},
        {&game::StreetVehicleModesHelper::SetEmptyStanding, StreetVehicleMode::EmptyStanding, false, false,
         false, false, C::FreezeRotationX | C::FreezeRotationZ},
    };
    for (const Case& c : cases) {
        bike->transform()->SetRotation(Quaternion::Euler(10, 30, 20));
        (modes->*c.set)();
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(modes->Mode(), c.mode);
        EXPECT_EQ(Active(bike, "Wheels/Front"), c.wheels);
        EXPECT_EQ(Active(bike, "Wheels/Rear"), c.wheels);
        EXPECT_EQ(Active(bike, "Rider Colliders"), c.riderColliders);
        EXPECT_EQ(Active(bike, "Default Colliders"), !c.riderColliders);
        EXPECT_EQ(player->enabled(), c.playerControl);
        EXPECT_EQ(ai->enabled(), c.aiControl);
        EXPECT_EQ(Body(bike)->constraints(), c.constraints);
        const Vector3 e = bike->transform()->eulerAngles();
        const bool upright = c.mode == StreetVehicleMode::AI || c.mode == StreetVehicleMode::EmptyStanding;
        EXPECT_EQ(std::abs(Mathf::DeltaAngle(e.z, 0)) < 0.1f, upright);
        EXPECT_NEAR(Mathf::DeltaAngle(e.y, 30), 0, 0.1f);
    }
    // The drags: the rider's pair, the loose pair, else the template's own.
    modes->SetPlayerState();
    EXPECT_FLOAT_EQ(Body(bike)->drag(), modes->playerStateDrag);
    modes->SetFreeState();
    EXPECT_FLOAT_EQ(Body(bike)->drag(), modes->freeStateDrag);
    modes->SetEmptyStanding();
    EXPECT_FLOAT_EQ(Body(bike)->drag(), 0.05f);
}

TEST_F(StreetVehicleModesTest, AParkedVehicleTurnsLooseASecondLaterUnlessParkedAgain) {
    GameObject* bike = Spawn("Bicycle");
    game::StreetVehicleModesHelper* modes = Modes(bike);
    Seconds(0.6f);
    EXPECT_EQ(modes->Mode(), StreetVehicleMode::EmptyStanding);
    // A character starting to mount parks it again and again.
    for (int i = 0; i < 3; ++i) {
        modes->SetEmptyStanding();
        Seconds(0.6f);
        EXPECT_EQ(modes->Mode(), StreetVehicleMode::EmptyStanding);
    }
    Seconds(0.6f);
    EXPECT_EQ(modes->Mode(), StreetVehicleMode::Free);
    EXPECT_EQ(Body(bike)->constraints(), RigidbodyConstraints::None);
}

TEST_F(StreetVehicleModesTest, AOneWheelBoardSwitchesItsWheelAndSkipsTheEmptySlot) {
    GameObject* board = Spawn("Gyroboard");
    game::StreetVehicleModesHelper* modes = Modes(board);
    ASSERT_EQ(modes->wheelHubs.size(), 2u);
    EXPECT_EQ(modes->wheelHubs[1], nullptr);
    modes->SetPlayerState();
    EXPECT_TRUE(Active(board, "Wheel"));
    EXPECT_TRUE(board->GetComponent<game::PlayerGyroboardController>()->enabled());
    EXPECT_EQ(Body(board)->constraints(),
              RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    modes->SetFreeState();
    EXPECT_FALSE(Active(board, "Wheel"));
}

class StreetVehicleCrashTest : public StreetVehicleModesTest {
protected:
    // The player seated on a bicycle in the Player mode.
    void Ride() {
        bike = Spawn("Bicycle", {0, 0, 4});
        MakePlayer({0, 0, 0});
        hub = Hub(bike);
        crasher = bike->GetComponent<game::StreetVehicleCrasher>();
        ASSERT_NE(crasher, nullptr);
        crasher->OnCrash.Add(this, &StreetVehicleCrashTest::CountCrash);
        player->GetComponent<game::BicycleDriver>()->RunDirectlySitting(hub);
        Modes(bike)->SetPlayerState();
        Step(kFrame);
        ASSERT_EQ(hub->driver.get(), player->transform());
    }
    void CountCrash() { ++crashes; }
    bool Thrown() const { return hub->driver == nullptr; }

    GameObject* bike = nullptr;
    game::VehicleComponents* hub = nullptr;
    game::StreetVehicleCrasher* crasher = nullptr;
    int crashes = 0;
};

TEST_F(StreetVehicleCrashTest, SidewaysImpulsesAboveTheThresholdThrowTheRiderOff) {
    struct Case {
        float impulse;
        const char* tag;
        float tilt;
        bool thrown;
    } cases[] = {
        {790, "Untagged", 0, false},
        {810, "Untagged", 0, true},
        {590, "Vehicle", 0, false},
        {610, "Vehicle", 0, true},
        // Lying on its side the thresholds shrink to half (the template's multiplier).
        {410, "Untagged", 130, true},
        {390, "Untagged", 130, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.impulse);
        Ride();
        bike->transform()->SetRotation(Quaternion::Euler(0, 0, c.tilt));
        // Only the part across the vehicle's up axis counts.
        crasher->OnCollisionEnter(
            Hit(bike->transform()->right() * c.impulse + bike->transform()->up() * 5000, c.tag));
        EXPECT_EQ(Thrown(), c.thrown);
        EXPECT_EQ(crashes, c.thrown ? 1 : 0);
        EXPECT_EQ(Modes(bike)->Mode(), c.thrown ? StreetVehicleMode::Free : StreetVehicleMode::Player);
        if (c.thrown) {
            EXPECT_TRUE(player->GetComponent<game::RagdollHelper>()->Ragdolled());
        }
        engine::Object::DestroyImmediate(player);
        engine::Object::DestroyImmediate(bike);
        crashes = 0;
    }
}

TEST_F(StreetVehicleCrashTest, PreventCrashIgnoresEveryHitAndAnEmptyVehicleOnlyTurnsLoose) {
    Ride();
    crasher->PreventCrash(0.5f);
    crasher->OnCollisionEnter(Hit(Vector3::right * 100000));
    EXPECT_FALSE(Thrown());
    Seconds(0.6f);
    crasher->OnCollisionEnter(Hit(Vector3::right * 1000));
    EXPECT_TRUE(Thrown());
    EXPECT_EQ(crashes, 1);
    Modes(bike)->SetEmptyStanding();
    crasher->Crash();
    EXPECT_EQ(crashes, 1) << "nobody rode it";
    EXPECT_EQ(Modes(bike)->Mode(), StreetVehicleMode::Free);
}

TEST_F(StreetVehicleCrashTest, AnNpcRiderFallsOnlyWhenACarHitsHimFasterThanSevenKilometresAnHour) {
    struct Case {
        float carKmh;
        bool thrown;
    } cases[] = {{6, false}, {8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carKmh);
        bike = Spawn("Bicycle", {0, 0, 4});
        hub = Hub(bike);
        crasher = bike->GetComponent<game::StreetVehicleCrasher>();
        GameObject* rider = MakePedestrian({2, 0, 4});
        rider->GetComponent<game::BicycleDriver>()->RunDirectlySitting(hub);
        Modes(bike)->SetAIState();
        Step(kFrame);
        GameObject* car = Make("Car");
        car->SetTag(game::Tags::Vehicle);
        auto* box = car->AddComponent<BoxCollider>();
        auto* body = car->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity({c.carKmh / 3.6f, 0, 0});
        int thefts = 0;
        rider->GetComponent<game::BicycleDriver>()->OnKickedOutOffVehicle.Add(
            game::Event<>::Handler(rider, [&thefts] { ++thefts; }));
        crasher->OnCollisionEnter(engine::Collision(box, {}, Vector3::zero, Vector3::zero));
        EXPECT_EQ(hub->driver == nullptr, c.thrown);
        EXPECT_EQ(Modes(bike)->Mode(), c.thrown ? StreetVehicleMode::Free : StreetVehicleMode::AI);
        // A crash is nobody's theft: the rider is not told someone threw him off (that makes him blame
        // the player and charge him with stealing).
        EXPECT_EQ(thefts, 0);
        if (!c.thrown) {
            hub->KickOffCurrentDriver(false, false);
            EXPECT_EQ(thefts, 1) << "thrown off by a character";
        }
        Object::DestroyImmediate(car);
        Object::DestroyImmediate(rider);
        Object::DestroyImmediate(bike);
    }
}

TEST_F(StreetVehicleCrashTest, DamageAboveFiftyThrowsTheRiderOffAndHurtsHim) {
    Ride();
    game::Health* health = bike->GetComponent<game::Health>();
    game::Health* riderHealth = player->GetComponent<game::Health>();
    const float before = riderHealth->GetCurrentHealth();
    health->ApplyDamage(50, 0, nullptr);
    EXPECT_FALSE(Thrown());
    health->ApplyDamage(51, 0, nullptr);
    EXPECT_TRUE(Thrown());
    EXPECT_EQ(crashes, 1);
    EXPECT_LT(riderHealth->GetCurrentHealth(), before);
    EXPECT_TRUE(player->GetComponent<game::RagdollHelper>()->Ragdolled());
}

}  // namespace
}  // namespace vehicletest
