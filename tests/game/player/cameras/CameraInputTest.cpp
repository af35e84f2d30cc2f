#include <gtest/gtest.h>

#include "engine/touch/TouchInput.h"
#include "game/player/cameras/ClimbCameraFix.h"
#include "tests/game/player/CameraTestSupport.h"
#include "tests/game/player/Fakes.h"

using namespace engine;

namespace {

// The look is read from the camera pad (the content's settings choose touch mode).
class CameraInputTest : public cameratest::CameraSceneTest {
protected:
    // Drags a finger already on the pad by (dx, dy) pixels in one frame.
    void Drag(float dx, float dy) {
        padFinger += Vector2(dx, dy);
        Frame({InputEvent::FingerMove(0, padFinger)});
    }
    void PressStick() {
        TouchInput::SetKeyBindings(*TouchKeyBindings::Parse(
            R"({"axes": {"HorizontalJoystick": {"positive": "d"}}})", "test bindings"));
        Frame({InputEvent::KeyDown(KeyCode::D)});
    }

    Vector2 padFinger{600, 300};
};

TEST_F(CameraInputTest, TheLookAxesAreTheCameraPadTimesTheSavedSensitivity) {
    Start();
    game::SettingsSaveEntity* settings = saves->SettingsSave();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(inputSource->IsEnabled());
    EXPECT_EQ(rig->inputSource(), inputSource);
    settings->screenSensitivyX = 0.5f;
    settings->screenSensitivyY = 0.25f;
    Touch();
    const float yaw = fixed->yaw();
    const float pitch = fixed->pitch();
    Drag(100, 40);  // the pad gives 10 and 4
    EXPECT_NEAR(inputSource->ViewX(), 5.0f, 1e-4f);
    EXPECT_NEAR(inputSource->ViewY(), 1.0f, 1e-4f);
    EXPECT_NEAR(fixed->yaw(), yaw + 5.0f, 1e-3f);
    EXPECT_NEAR(fixed->pitch(), pitch - 1.0f, 1e-3f);  // dragging up looks up
    Frame();                                           // a resting finger turns nothing
    EXPECT_NEAR(fixed->yaw(), yaw + 5.0f, 1e-3f);

    settings->screenSensitivyX = 0.0f;
    settings->screenSensitivyY = 0.0f;
    Drag(200, 100);
    EXPECT_EQ(inputSource->ViewX(), 0.0f);
    EXPECT_NEAR(fixed->yaw(), yaw + 5.0f, 1e-3f);
    EXPECT_NEAR(fixed->pitch(), pitch - 1.0f, 1e-3f);

    // The movement and key queries read as nothing; viewing is always on.
    EXPECT_TRUE(inputSource->IsViewingActivated());
    EXPECT_EQ(inputSource->MovementSqr(), 0.0f);
    EXPECT_FALSE(inputSource->IsPressed(KeyCode::D));
    EXPECT_EQ(inputSource->GetValue("Jump"), 0.0f);
}

class ClimbCameraFixTest : public CameraInputTest {
protected:
    ClimbCameraFixTest() { fix = cameraObject->AddComponent<game::ClimbCameraFix>(); }
    game::ClimbCameraFix* fix;
};

TEST_F(ClimbCameraFixTest, WithoutAClimbModuleItSwitchesItselfOff) {
    Start();
    Step(0.02f);
    EXPECT_FALSE(fix->enabled());
}

TEST_F(ClimbCameraFixTest, TheRigTurnsBackBehindAClimbingPlayerAfterTheDelay) {
    auto* climb = player->AddComponent<playertest::FakeClimb>();
    Start();
    climb->on = true;
    fixed->SetYawPitch(120.0f, 10.0f);
    Step(0.02f);
    EXPECT_NEAR(RigYaw(), 120.0f, 1e-3f);
    Step(0.02f, 24);  // 0.5 s: the delay runs
    EXPECT_NEAR(RigYaw(), 120.0f, 1e-3f);
    Step(0.02f, 5);  // then 100 degrees per second, keeping the pitch
    EXPECT_LT(RigYaw(), 115.0f);
    EXPECT_GT(RigYaw(), 105.0f);
    EXPECT_NEAR(fixed->pitch(), 10.0f, 1e-3f);
    Step(0.02f, 50);  // no further than the largest allowed angle
    EXPECT_NEAR(RigYaw(), 85.0f, 2.01f);
    const float settled = RigYaw();
    Step(0.02f, 50);
    EXPECT_NEAR(RigYaw(), settled, 1e-3f);

    // Not climbing: nothing turns.
    climb->on = false;
    fixed->SetYawPitch(-150.0f, 0.0f);
    Step(0.02f, 60);
    EXPECT_NEAR(RigYaw(), -150.0f, 1e-3f);
}

TEST_F(ClimbCameraFixTest, ALookAroundWithThePadHoldsUntilTheStickMoves) {
    auto* climb = player->AddComponent<playertest::FakeClimb>();
    Start();
    climb->on = true;
    Touch();
    fixed->SetYawPitch(150.0f, 0.0f);
    Step(0.02f, 60);
    EXPECT_NEAR(RigYaw(), 150.0f, 1e-3f);
    Release();
    Step(0.02f, 60);
    EXPECT_NEAR(RigYaw(), 150.0f, 1e-3f);
    PressStick();
    Step(0.02f, 24);
    EXPECT_NEAR(RigYaw(), 150.0f, 1e-3f);
    Step(0.02f, 60);
    EXPECT_NEAR(RigYaw(), 85.0f, 2.01f);
}

}  // namespace
