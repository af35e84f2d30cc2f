/*
 * Checks how a CharacterModesHandler turns the state of the parts on one game object into a single
 * mode, and which running parts its TryStopAll ends. Build assembles the object from fakes, with
 * the handler added last; the tests then flip the fakes by hand and read the mode back at once,
 * with no frame in between. What was stopped is read from the counters that the fakes keep. One
 * test skips Build to see what the handler does on an object that has nothing else on it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/motor/PlayerController.h"
#include "tests/game/core/GameTest.h"
#include "tests/game/player/Fakes.h"

using namespace engine;
using game::CharacterMode;

namespace playertest {

class CharacterModesTest : public coretest::GameTest {
protected:
    // Components are added before the handler so that it finds them when it is created.
    void Build(bool withOptional, bool withController) {
        o = Make("Character");
        bike = o->AddComponent<FakeDriver<game::BikeDriver>>();
        car = o->AddComponent<FakeDriver<game::CarDriver>>();
        bicycle = o->AddComponent<FakeDriver<game::BicycleDriver>>();
        gyroboard = o->AddComponent<FakeDriver<game::GyroboardDriver>>();
        skateboard = o->AddComponent<FakeDriver<game::SkateboardDriver>>();
        shot = o->AddComponent<FakeShot>();
        // A test that passes false must not touch the pointers set in this block, since they stay
        // null.
        if (withOptional) {
            helicopter = o->AddComponent<FakeDriver<game::HelicopterDriver>>();
            tank = o->AddComponent<FakeDriver<game::TankDriver>>();
            mech = o->AddComponent<FakeDriver<game::MechDriver>>();
            airplane = o->AddComponent<FakeDriver<game::AirplaneDriver>>();
            fight = o->AddComponent<FakeFight>();
            grenade = o->AddComponent<FakeGrenade>();
            glide = o->AddComponent<FakeGlide>();
            climb = o->AddComponent<FakeClimb>();
            rope = o->AddComponent<FakeRope>();
            fly = o->AddComponent<FakeFly>();
        }
        // The controller matters when no part runs: without one the handler answers Default, and
        // with one the answer follows its controlled flag.
        if (withController)
            controller = o->AddComponent<game::PlayerController>();
        modes = o->AddComponent<game::CharacterModesHandler>();
    }

    // The pointers start as null because a test chooses in Build which parts exist, and each test
    // gets a fresh fixture from gtest.
    GameObject* o = nullptr;
    FakeDriver<game::BikeDriver>* bike = nullptr;
    FakeDriver<game::CarDriver>* car = nullptr;
    FakeDriver<game::BicycleDriver>* bicycle = nullptr;
    FakeDriver<game::GyroboardDriver>* gyroboard = nullptr;
    FakeDriver<game::SkateboardDriver>* skateboard = nullptr;
    FakeDriver<game::HelicopterDriver>* helicopter = nullptr;
    FakeDriver<game::TankDriver>* tank = nullptr;
    FakeDriver<game::MechDriver>* mech = nullptr;
    FakeDriver<game::AirplaneDriver>* airplane = nullptr;
    FakeFight* fight = nullptr;
    FakeShot* shot = nullptr;
    FakeGrenade* grenade = nullptr;
    FakeGlide* glide = nullptr;
    FakeClimb* climb = nullptr;
    FakeRope* rope = nullptr;
    FakeFly* fly = nullptr;
    game::PlayerController* controller = nullptr;
    game::CharacterModesHandler* modes = nullptr;
};

TEST_F(CharacterModesTest, TheFirstRunningPartInTheFixedOrderGivesTheMode) {
    Build(true, false);
    // In priority order: each part with its mode and its switch.
    const std::vector<std::pair<CharacterMode, std::function<void(bool)>>> order = {
        {CharacterMode::Bike, [&](bool v) { bike->SetRunning(v); }},
        {CharacterMode::Car, [&](bool v) { car->SetRunning(v); }},
        {CharacterMode::Bicycle, [&](bool v) { bicycle->SetRunning(v); }},
        {CharacterMode::Gyroboard, [&](bool v) { gyroboard->SetRunning(v); }},
        {CharacterMode::Skateboard, [&](bool v) { skateboard->SetRunning(v); }},
        {CharacterMode::Helicopter, [&](bool v) { helicopter->SetRunning(v); }},
        {CharacterMode::Tank, [&](bool v) { tank->SetRunning(v); }},
        {CharacterMode::Mech, [&](bool v) { mech->SetRunning(v); }},
        {CharacterMode::Airplane, [&](bool v) { airplane->SetRunning(v); }},
        {CharacterMode::AdvancedFight, [&](bool v) { fight->on = v; }},
        {CharacterMode::Gun, [&](bool v) { shot->on = v; }},
        {CharacterMode::Grenade, [&](bool v) { grenade->on = v; }},
        {CharacterMode::Glide, [&](bool v) { glide->on = v; }},
        {CharacterMode::Climb, [&](bool v) { climb->on = v; }},
        {CharacterMode::Rope, [&](bool v) { rope->on = v; }},
        {CharacterMode::Fly, [&](bool v) { fly->on = v; }},
    };
    // All sixteen parts run at once here, so the order alone decides which mode is reported.
    for (const auto& [mode, set] : order)
        set(true);
    // Takes the parts away from the front: with Bike off, Car is the first one still running, and
    // so on down to Fly. If the handler checked Bicycle before Car, the second pass would read
    // Bicycle and fail.
    for (const auto& [mode, set] : order) {
        EXPECT_EQ(modes->GetRunningMode(), mode);
        set(false);
    }
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Default);  // no controller: an NPC
    // Each part alone gives its own mode; the answer is never cached.
    for (const auto& [mode, set] : order) {
        set(true);
        EXPECT_EQ(modes->GetRunningMode(), mode);
        set(false);
    }
}

TEST_F(CharacterModesTest, ADriverWinsOverAModuleAndAbsentModulesAreSkipped) {
    // The optional drivers and modules are absent, so the handler has to get past them to reach
    // the gun.
    Build(false, true);
    shot->on = true;
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Gun);
    // The gun stays on, so reading Car shows that the driver ranks above it and not merely that it
    // runs.
    car->SetRunning(true);
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Car);
    car->SetRunning(false);
    shot->on = false;
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Default);
    // Nothing runs at this point, so the flag alone turns Default into Uncontrolled.
    controller->controlled = false;
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Uncontrolled);
}

TEST_F(CharacterModesTest, MissingRequiredPartsAreLoggedAndReadAsNotRunning) {
    // Build is skipped on purpose, as it would add the required drivers and the shot module.
    o = Make("Bare");
    modes = o->AddComponent<game::CharacterModesHandler>();
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Component 'game::CarDriver' not found on game object with name 'Bare'."));
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Component 'game::ShotController' not found on game object with name 'Bare'."));
    // The tank driver is one of the optional parts, so its absence must not be logged as an error.
    EXPECT_FALSE(log.Contains(LogType::Error,
                              "Component 'game::TankDriver' not found on game object with name 'Bare'."));
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Default);
    // Nothing is asserted here: the call only has to return when there is no part to stop.
    modes->TryStopAll();
}

TEST_F(CharacterModesTest, StopAllLeavesTankMechAirplaneAndGlideRunning) {
    Build(true, true);
    // Bicycle, gyroboard and skateboard stay off, so a stop sent to an idle driver would show up
    // in their counters.
    bike->SetRunning(true);
    car->SetRunning(true);
    helicopter->SetRunning(true);
    tank->SetRunning(true);
    mech->SetRunning(true);
    airplane->SetRunning(true);
    fight->on = shot->on = grenade->on = glide->on = climb->on = rope->on = fly->on = true;
    modes->TryStopAll();
    EXPECT_EQ(bike->stops + car->stops + helicopter->stops, 3);
    EXPECT_EQ(bicycle->stops + gyroboard->stops + skateboard->stops, 0);  // they did not run
    EXPECT_EQ(tank->stops + mech->stops + airplane->stops, 0);
    EXPECT_EQ(fight->stops + shot->stops + grenade->stops + climb->stops + rope->stops + fly->stops, 6);
    EXPECT_EQ(glide->stops, 0);
    // Bike, car and helicopter rank before the tank, so this answer also shows that they no longer
    // run.
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Tank);
    // With these three off, Glide can only be read if the fight, the gun and the grenade, which
    // rank before it, have ended too.
    tank->SetRunning(false);
    mech->SetRunning(false);
    airplane->SetRunning(false);
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Glide);
}

}  // namespace playertest
