// The control modes of a car: which controllers and sounds each mode switches, the AI modes kept across
// player drives, and the player's steering and pedal input through the driving call.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/touch/TouchInput.h"
#include "game/core/settings/SettingsManager.h"
#include "tests/game/traffic/CarScene.h"

using namespace engine;
using namespace game;

namespace cartest {
namespace {

class CarModesTest : public CarScene {
protected:
    CarModesTest() {
        if (GameSettings* settings = SettingsManager::GameSettings())
            settings->ControlMode = game::ControlMode::Touch;
        TouchInput::SetKeyBindings(*TouchKeyBindings::Parse(R"({"buttons": {
            "SteerLeftButton": ["a"], "SteerRightButton": ["d"],
            "VehicleForwardButton": ["w"], "VehicleBackButton": ["s"]}})",
                                                            "car test bindings"));
    }
    void Hold(KeyCode key) { InputSystem::Of(runtime).Queue(InputEvent::KeyDown(key)); }
    void Release(KeyCode key) { InputSystem::Of(runtime).Queue(InputEvent::KeyUp(key)); }

    struct Switches {
        bool player, ai, audio, curve, targetting, manual, seeker, skid, optimized;
    };
    void ExpectSwitches(const Switches& s) {
        EXPECT_EQ(playerControl->enabled(), s.player);
        EXPECT_EQ(aiModes->enabled(), s.ai);
        EXPECT_EQ(audio->enabled(), s.audio);
        EXPECT_EQ(curve->enabled(), s.curve);
        EXPECT_EQ(targetting->enabled(), s.targetting);
        EXPECT_EQ(manual->enabled(), s.manual);
        EXPECT_EQ(seeker->enabled(), s.seeker);
        EXPECT_EQ(skidBrake->enabled(), s.skid);
        EXPECT_EQ(controller->OptimizedForAI(), s.optimized);
    }
};

TEST_F(CarModesTest, EachModeSwitchesItsControllersAndTheEngineSound) {
    MakeGround();
    MakeCar([&] {
        modes->mode = VehicleMode::AI;
        manual->SetEnabled(false);
    });
    EXPECT_EQ(modes->mode, VehicleMode::AI);
    ExpectSwitches({false, true, true, true, false, false, true, true, true});

    modes->SetMode(VehicleMode::Player);
    ExpectSwitches({true, false, true, false, false, false, false, false, false});

    modes->SetMode(VehicleMode::Empty);
    EXPECT_EQ(modes->mode, VehicleMode::Empty);
    ExpectSwitches({false, false, false, false, false, false, false, false, false});

    aiModes->SetMode(AIVehicleMode::Manual);  // stored only while the AI side is off
    ExpectSwitches({false, false, false, false, false, false, false, false, false});
    modes->SetMode(VehicleMode::AI);
    ExpectSwitches({false, true, true, false, false, true, false, true, false});

    // Leaving AI control switches the manual controller off too, so that it does not fight the player.
    modes->SetMode(VehicleMode::Player);
    EXPECT_FALSE(manual->enabled());
    EXPECT_FALSE(controller->OptimizedForAI());
    EXPECT_TRUE(log.Count(LogType::Error) == 0);
}

TEST_F(CarModesTest, TheAIModeSurvivesAPlayerDriveAndComesBackWithAIControl) {
    MakeGround();
    MakeCar([&] { modes->mode = VehicleMode::AI; });
    aiModes->SetMode(AIVehicleMode::Target);
    ExpectSwitches({false, true, true, false, true, false, false, true, true});
    modes->SetMode(VehicleMode::Player);
    modes->SetMode(VehicleMode::Empty);
    modes->SetMode(VehicleMode::AI);
    EXPECT_EQ(aiModes->mode, AIVehicleMode::Target);
    ExpectSwitches({false, true, true, false, true, false, false, true, true});
}

TEST_F(CarModesTest, ACarWithoutAnAISideSwitchesBetweenEmptyAndPlayerQuietly) {
    MakeGround();
    MakeCar([] {}, false);
    modes->SetMode(VehicleMode::Player);
    EXPECT_TRUE(playerControl->enabled());
    EXPECT_TRUE(audio->enabled());
    modes->SetMode(VehicleMode::Empty);
    EXPECT_FALSE(playerControl->enabled());
    EXPECT_FALSE(audio->enabled());
    modes->SetMode(VehicleMode::AI);
    EXPECT_TRUE(audio->enabled());
    EXPECT_TRUE(log.Count(LogType::Error) == 0);
}

TEST_F(CarModesTest, BackBrakesWhileStillRollingForwardAndReversesWhenNearlyStopped) {
    MakeGround();
    MakeCar([&] { modes->mode = VehicleMode::Player; });
    Seconds(0.5f);
    Hold(KeyCode::S);
    body->SetVelocity(car->transform()->forward() * 5.0f);
    Step(kStep);
    EXPECT_EQ(controller->AccelInput(), 0.0f);
    EXPECT_EQ(controller->BrakeInput(), 1.0f);
    EXPECT_EQ(Wheel(0)->motorTorque(), 0.0f);

    body->SetVelocity(car->transform()->forward() * 1.0f);
    Step(kStep);
    EXPECT_EQ(controller->AccelInput(), -1.0f);
    EXPECT_EQ(controller->BrakeInput(), 0.0f);
    EXPECT_LT(Wheel(0)->motorTorque(), 0.0f);
    EXPECT_EQ(controller->HandbreakInput(), 0.0f);

    // Rolling backward, forward brakes.
    Release(KeyCode::S);
    Hold(KeyCode::W);
    body->SetVelocity(car->transform()->forward() * -3.0f);
    Step(kStep);
    EXPECT_EQ(controller->AccelInput(), 0.0f);
    EXPECT_EQ(controller->BrakeInput(), 1.0f);
}

TEST_F(CarModesTest, ThePlayerDrivesAndSteersTheCarWithTheButtons) {
    MakeGround();
    MakeCar([&] { modes->mode = VehicleMode::Player; });
    Seconds(0.5f);
    Hold(KeyCode::W);
    Seconds(3);
    EXPECT_GT(ForwardSpeed(), 5.0f);
    float z = car->transform()->position().z;
    EXPECT_GT(z, 5.0f);

    Hold(KeyCode::D);
    Step(kStep, 5);
    EXPECT_NEAR(playerControl->HorizontalInput(), 0.5f, 1e-4f);
    Seconds(1.5f);
    EXPECT_EQ(playerControl->HorizontalInput(), 1.0f);
    float yaw = car->transform()->eulerAngles().y;
    EXPECT_GT(yaw, 15.0f);
    EXPECT_LT(yaw, 180.0f);

    Release(KeyCode::D);
    Release(KeyCode::W);
    Hold(KeyCode::S);
    Seconds(4);
    EXPECT_LT(ForwardSpeed(), 0.0f);  // stopped, then reversing
    // Let go at walking pace: the handbrake holds the idle car.
    Release(KeyCode::S);
    body->SetVelocity(car->transform()->forward() * -1.0f);
    Seconds(2);
    EXPECT_LT(body->velocity().magnitude(), 0.1f);
    EXPECT_EQ(controller->HandbreakInput(), 1.0f);

    // An empty car is driven by nobody: the buttons do nothing.
    modes->SetMode(VehicleMode::Empty);
    Hold(KeyCode::W);
    Seconds(1);
    EXPECT_EQ(controller->AccelInput(), 0.0f);
}

}  // namespace
}  // namespace cartest
