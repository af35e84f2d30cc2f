/*
 * Drives a PlayerController through key presses and checks which part of the character it starts,
 * stops or leaves alone. The fixture copies the player's template, swaps the drivers, modules and
 * navigator for fakes, and only then lets the copy become active. Tests set what a fake is able to
 * do, tap or hold a key for some frames, and read the run and stop counters together with the
 * mode. The last test uses the player's interaction sensor with objects of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "game/gameplay/interaction/InteractiveObject.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/weapons/WeaponInventory.h"
#include "tests/game/player/Fakes.h"
#include "tests/game/player/PlayerScene.h"

using namespace engine;
using game::CharacterMode;

namespace playertest {

// An inventory that leaves the modules alone.
class FakeInventory : public game::WeaponInventory {
public:
    // The overrides are empty and do not call the base class, so the fight and gun states that a
    // test sets are not changed from here.
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

// The player's template with the later parts of the game stood in for by fakes.
class PlayerControllerTest : public PlayerScene {
protected:
    PlayerControllerTest() {
        GameObject* holder = Make("Holder");
        // The copy is made under an inactive parent, so it is not active in the scene while its
        // parts are being swapped.
        holder->SetActive(false);
        player = Instantiate(test_support::Characters::PlayerCharacters()[0], holder->transform());
        bike = Replace<game::BikeDriver, FakeDriver<game::BikeDriver>>();
        car = Replace<game::CarDriver, FakeDriver<game::CarDriver>>();
        bicycle = Replace<game::BicycleDriver, FakeDriver<game::BicycleDriver>>();
        gyroboard = Replace<game::GyroboardDriver, FakeDriver<game::GyroboardDriver>>();
        skateboard = Replace<game::SkateboardDriver, FakeDriver<game::SkateboardDriver>>();
        helicopter = Replace<game::HelicopterDriver, FakeDriver<game::HelicopterDriver>>();
        tank = Replace<game::TankDriver, FakeDriver<game::TankDriver>>();
        mech = Replace<game::MechDriver, FakeDriver<game::MechDriver>>();
        airplane = Replace<game::AirplaneDriver, FakeDriver<game::AirplaneDriver>>();
        fight = Replace<game::AdvancedFightController, FakeFight>();
        shot = Replace<game::ShotController, FakeShot>();
        grenade = Replace<game::GrenadeThrowController, FakeGrenade>();
        glide = Replace<game::GlideController, FakeGlide>();
        climb = Replace<game::ClimbController, FakeClimb>();
        Replace<game::WeaponInventory, FakeInventory>();
        navigator = Replace<game::PlayerNavigator, FakeNavigator>();
        // Switched off as a component, the fake still counts the calls that the controller makes
        // to it.
        navigator->SetEnabled(false);
        fly = player->AddComponent<FakeFly>();
        magic = Replace<game::MagicController, FakeMagic>();
        // Leaving the inactive holder brings the player to life, so this has to come after the
        // last replacement. Otherwise the other components could look up parts that are about to
        // be destroyed.
        player->transform()->SetParent(nullptr);
        controller = player->GetComponent<game::PlayerController>();
        modes = player->GetComponent<game::CharacterModesHandler>();
        ragdoll = player->GetComponent<game::RagdollHelper>();
        Step(0.02f, 5);
    }

    // Swaps one part of the template for a fake. DestroyImmediate takes the real one off before
    // the fake goes on, so a later lookup by type does not meet both. The template is expected to
    // carry a Real.
    template <typename Real, typename Fake>
    Fake* Replace() {
        Object::DestroyImmediate(player->GetComponent<Real>());
        return player->AddComponent<Fake>();
    }
    // One frame with the key going down, then released in the next.
    void Tap(KeyCode key) {
        Press(key);
        Step(0.02f);
        Release(key);
        Step(0.02f);
    }

    GameObject* player;
    FakeDriver<game::BikeDriver>* bike;
    FakeDriver<game::CarDriver>* car;
    FakeDriver<game::BicycleDriver>* bicycle;
    FakeDriver<game::GyroboardDriver>* gyroboard;
    FakeDriver<game::SkateboardDriver>* skateboard;
    FakeDriver<game::HelicopterDriver>* helicopter;
    FakeDriver<game::TankDriver>* tank;
    FakeDriver<game::MechDriver>* mech;
    FakeDriver<game::AirplaneDriver>* airplane;
    FakeFight* fight;
    FakeShot* shot;
    FakeGrenade* grenade;
    FakeGlide* glide;
    FakeClimb* climb;
    FakeNavigator* navigator;
    FakeFly* fly;
    FakeMagic* magic;
    game::PlayerController* controller;
    game::CharacterModesHandler* modes;
    game::RagdollHelper* ragdoll;
};

TEST_F(PlayerControllerTest, TheVehicleButtonTriesTheDriversInOrderAndLeavesTheOneInUse) {
    // gtest evaluates the message only when the check fails, so front() is reached with at least
    // one entry in the log.
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Entries().front().message;
    // Three drivers can start at the same moment, so the controller's order has to choose between
    // them.
    tank->runnable = airplane->runnable = mech->runnable = true;
    fight->on = shot->on = true;
    Tap(KeyCode::F);
    EXPECT_TRUE(mech->Running());  // the mech comes before the airplane and the tank
    EXPECT_FALSE(airplane->Running() || tank->Running());
    EXPECT_EQ(fight->stops, 1);  // the seat is taken with the hands free
    EXPECT_EQ(shot->stops, 1);
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Mech);
    EXPECT_TRUE(controller->UseVehicle());
    // The same button now leaves the mech, and this press must not send the player walking to
    // another vehicle either.
    Tap(KeyCode::F);
    EXPECT_EQ(mech->stops, 1);
    EXPECT_EQ(navigator->navigations, 0);

    // The airplane is switched on without the button, so a frame runs before the controller's own
    // mode is read.
    airplane->SetRunning(true);
    Step(0.02f);
    EXPECT_EQ(controller->RunningMode(), CharacterMode::Airplane);
    // UseVehicle does not cover the airplane, yet the button below still stops it, so leaving
    // cannot depend on UseVehicle alone.
    EXPECT_FALSE(controller->UseVehicle());
    Tap(KeyCode::F);
    EXPECT_EQ(airplane->stops, 1);
}

TEST_F(PlayerControllerTest, WithNoDriverAbleToStartTheButtonAsksTheNavigator) {
    Tap(KeyCode::F);
    EXPECT_EQ(navigator->navigations, 1);
    glide->on = true;  // gliding tries the drivers like on foot
    car->runnable = true;
    Tap(KeyCode::F);
    EXPECT_TRUE(car->Running());
    // The count is still 1 from the first press: once a driver starts, the navigator is not asked.
    EXPECT_EQ(navigator->navigations, 1);
}

TEST_F(PlayerControllerTest, AttackInFlightStartsNoMeleeButMagicDoes) {
    fly->on = true;
    Tap(KeyCode::J);
    EXPECT_EQ(fight->runs, 0);
    Tap(KeyCode::M);
    EXPECT_EQ(magic->runs, 1);
    // The J press in flight left this counter at 0, so the run was brought about by the magic.
    EXPECT_EQ(fight->runs, 1);
    fly->on = false;
    // Cleared by hand so that the next J press finds the character on foot with no fight going on.
    fight->on = false;
    Tap(KeyCode::J);
    EXPECT_EQ(fight->runs, 2);
}

TEST_F(PlayerControllerTest, AGrenadeIsThrownOnlyOnFootFightingShootingOrFlying) {
    grenade->runnable = true;
    glide->on = true;
    Tap(KeyCode::G);
    EXPECT_EQ(grenade->runs, 0);
    glide->on = false;
    // Shooting allows the throw, but the gun has to be put away first, hence the stop that is
    // counted below.
    shot->on = true;
    Tap(KeyCode::G);
    EXPECT_EQ(grenade->runs, 1);
    EXPECT_EQ(shot->stops, 1);
    EXPECT_EQ(fight->stops, 1);
    Tap(KeyCode::G);  // already throwing: the grenade mode itself
    EXPECT_EQ(grenade->runs, 1);
}

TEST_F(PlayerControllerTest, AClimbStartsWithTheStickPushedTowardsAWallOnTheGround) {
    // The wall is reported throughout, so the direction of the stick is the only thing that
    // changes between the two halves.
    climb->wall = true;
    Press(KeyCode::A);
    Step(0.02f, 3);
    EXPECT_EQ(climb->runs, 0);  // sideways
    Release(KeyCode::A);
    Press(KeyCode::W);
    Step(0.02f, 2);
    // Exactly one run in two frames: holding the stick does not start the climb again.
    EXPECT_EQ(climb->runs, 1);
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Climb);
    // Climbing: the motor gets no input from the controller, so "Forward" holds.
    auto* facade = player->GetComponent<game::PlayerAnimatorHandler>();
    // W stays down, so this value would keep rising over the next 20 frames if the stick still
    // reached the motor. The limit of 0.5 shows that it was caught early in its rise and not at
    // its top.
    const float forward = facade->Forward();
    Step(0.02f, 20);
    EXPECT_EQ(facade->Forward(), forward);
    EXPECT_LT(forward, 0.5f);
}

TEST_F(PlayerControllerTest, ARagdolledPlayerReadsNoInputAndMeleeComesBackAfterIt) {
    fight->on = true;
    ragdoll->SetRagdolled(true);
    EXPECT_EQ(fight->stops, 1);
    EXPECT_FALSE(controller->Controlled());
    Tap(KeyCode::J);
    EXPECT_EQ(fight->runs, 0);
    ragdoll->SetRagdolled(false);
    EXPECT_EQ(fight->runs, 1);
    // The player is already up, so this call changes nothing and must not start the melee a second
    // time.
    ragdoll->SetRagdolled(false);
    EXPECT_EQ(fight->runs, 1);
}

TEST_F(PlayerControllerTest, WithoutControlTheStickMovesNothingAndTheModeIsUncontrolled) {
    // W is held across both halves, so the flag alone decides whether the same input moves the
    // player.
    controller->controlled = false;
    Press(KeyCode::W);
    Step(0.02f, 30);
    EXPECT_NEAR(player->transform()->position().z, 0.0f, 0.01f);
    EXPECT_EQ(controller->RunningMode(), CharacterMode::Uncontrolled);
    controller->controlled = true;
    Step(0.02f, 30);
    EXPECT_GT(player->transform()->position().z, 0.5f);
    EXPECT_GT(navigator->interrupts, 0);  // any stick input ends a walk to a car
}

class Terminal : public game::InteractiveObject {
public:
    // Borrowed from the test, which has to set it before the first interaction and keep the vector
    // alive.
    std::vector<std::string>* calls = nullptr;

protected:
    void OnInteract() override { calls->push_back(name() + " reacts"); }
};

TEST_F(PlayerControllerTest, InteractUsesTheNearestObjectWithinItsReach) {
    model()->SetPlayer(player);  // the sensor measures from the facade's player
    std::vector<std::string> calls;
    auto make = [&](const char* name, const Vector3& at, float reach) {
        auto* t = Make(name)->AddComponent<Terminal>();
        t->transform()->SetPosition(at);
        t->interactionDistance = reach;
        t->calls = &calls;
        // The listener appends to the same vector as OnInteract, so the order of the two entries
        // shows which of them ran first.
        t->Interaction.Add({t, [&calls, name] { calls.push_back(std::string(name) + " event"); }});
        player->GetComponent<game::PlayerMonitor>()->interactiveObjectSensor().Register(t);
        return t;
    };
    make("Far", {0, 0, 2.5f}, 2.0f);   // beyond its own reach
    make("Near", {0, 0, 2.0f}, 0.0f);  // the default reach of 3 m
    make("Twin", {0, 0, 2.0f}, 3.0f);  // as near, registered later: it wins
    // 20 frames of 0.02 s make 0.4 s, so at least one scan falls between the registration and the
    // key press.
    Step(0.02f, 20);                   // the sensor scans every 0.33 s
    Tap(KeyCode::E);
    // Far and Near must leave no entry: one press reaches one object, its own reaction first and
    // then its event.
    EXPECT_EQ(calls, (std::vector<std::string>{"Twin reacts", "Twin event"}));
}

}  // namespace playertest
