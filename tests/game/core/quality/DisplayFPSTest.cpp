/*
 * Checks that the frame counter averages over one real second, keeps its text between updates, and
 * draws that text as a single label.
 */
#include "game/core/quality/DisplayFPS.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineTest.h"

namespace {

class DisplayFPSTest : public test_support::EngineTest {};

TEST_F(DisplayFPSTest, CountsFramesPerRealSecondAndDrawsTheLabel) {
    engine::Screen::SetResolution(800, 600);
    auto* counter = Make("fps")->AddComponent<game::DisplayFPS>();
    EXPECT_EQ(counter->frequency, 1.0f);
    // 19 frames of 0.05 s make 0.95 s, short of the one-second period, so there is no text yet.
    Step(0.05f, 19);
    EXPECT_EQ(counter->fps, "");
    Step(0.05f, 2);  // the first second has passed: 20 frames in it
    EXPECT_EQ(counter->fps, "FPS: 20");
    Step(0.1f, 10);
    EXPECT_EQ(counter->fps, "FPS: 10");

    const auto& commands = engine::UISystem::Of(runtime).guiDrawList.commands;
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].text, "FPS: 10");
    EXPECT_EQ(commands[0].rect, engine::Rect(700, 10, 150, 20));
}

}  // namespace
