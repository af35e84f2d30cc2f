// The sedan template from content: it loads, settles on its wheels, drives and stops through the
// driving call on flat ground, and takes the player's pedal once its mode is Player.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/input/InputSystem.h"
#include "engine/touch/TouchInput.h"
#include "game/GameTypes.h"
#include "game/core/settings/SettingsManager.h"
#include "tests/game/traffic/CarScene.h"

using namespace engine;
using namespace game;

namespace cartest {
namespace {

class SedanTemplateTest : public CarScene {
protected:
    SedanTemplateTest() { game::RegisterTypes(); }

    void Spawn() {
        GameObject* original = Resources::Load<GameObject>("Vehicles/Sedan");
        ASSERT_NE(original, nullptr);
        car = Instantiate(original, {0, 1, 0}, Quaternion::identity);
        body = car->GetComponent<Rigidbody>();
        controller = car->GetComponent<CarController>();
        modes = car->GetComponent<VehicleModesHandler>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(modes, nullptr);
    }
};

TEST_F(SedanTemplateTest, TheSedanSettlesDrivesAndStopsOnFlatGround) {
    MakeGround();
    Spawn();
    ASSERT_EQ(controller->WheelColliders().size(), 4u);
    for (const auto& wheel : controller->WheelColliders()) {
        ASSERT_TRUE(wheel);
        EXPECT_EQ(wheel->transform()->root(), car->transform());  // the copy's own wheels
    }
    EXPECT_EQ(modes->mode, VehicleMode::Empty);
    EXPECT_FALSE(car->GetComponent<PlayerCarControl>()->enabled());
    Seconds(1);
    for (const auto& wheel : controller->WheelColliders())
        EXPECT_TRUE(wheel->isGrounded());
    EXPECT_LT(body->velocity().magnitude(), 0.05f);

    for (int i = 0; i < 200; ++i) {
        controller->Move(0, 1, 0, 0);
        Step(kStep);
    }
    EXPECT_GT(ForwardSpeed(), 8.0f);
    EXPECT_GT(car->transform()->position().z, 10.0f);
    EXPECT_LT(std::fabs(car->transform()->position().x), 0.2f);
    EXPECT_GT(controller->GearNum(), 0);

    for (int i = 0; i < 250 && body->velocity().magnitude() > 0.01f; ++i) {
        controller->Move(0, 0, -1, 0);
        Step(kStep);
    }
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(SedanTemplateTest, InPlayerModeTheForwardButtonDrivesTheSedan) {
    if (GameSettings* settings = SettingsManager::GameSettings())
        settings->ControlMode = game::ControlMode::Touch;
    TouchInput::SetKeyBindings(
        *TouchKeyBindings::Parse(R"({"buttons": {"VehicleForwardButton": ["w"]}})", "sedan test bindings"));
    MakeGround();
    Spawn();
    Seconds(0.5f);
    modes->SetMode(VehicleMode::Player);
    InputSystem::Of(runtime).Queue(InputEvent::KeyDown(KeyCode::W));
    Seconds(2);
    EXPECT_GT(ForwardSpeed(), 3.0f);
    EXPECT_EQ(controller->AccelInput(), 1.0f);
}

}  // namespace
}  // namespace cartest
