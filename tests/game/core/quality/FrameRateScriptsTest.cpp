// The fixed frame-rate and physics-rate scripts.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "game/core/quality/PhysicsUpdateRate.h"
#include "game/core/quality/limitFramerate.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;

class FrameRateScriptsTest : public test_support::EngineTest {};

TEST_F(FrameRateScriptsTest, TheFrameRateIsCappedAt45AtTheFirstFrame) {
    engine::Application::SetTargetFrameRate(50);
    Make("limiter")->AddComponent<game::limitFramerate>();
    // Adding the component changes nothing yet; the 50 set above is replaced when the first frame
    // runs.
    EXPECT_EQ(engine::Application::targetFrameRate(), 50);
    Step();
    EXPECT_EQ(engine::Application::targetFrameRate(), 45);
}

TEST_F(FrameRateScriptsTest, ThePhysicsStepFollowsTheUpdateRate) {
    auto* rate = Make("physics")->AddComponent<game::PhysicsUpdateRate>();
    EXPECT_EQ(rate->updatesPerSecond, 60);
    // Changing the rate after AddComponent is early enough, because it is read at the first frame:
    // 1 / 50 gives a step of 0.02 s.
    rate->updatesPerSecond = 50;
    Step();
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);

    // The step is a global setting, so the component that starts last decides it: the default of
    // 60 replaces the 0.02 s set by the first one.
    Make("default")->AddComponent<game::PhysicsUpdateRate>();
    Step();
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 60.0f);
}

TEST_F(FrameRateScriptsTest, ARateOfZeroKeepsTheStepAndSaysSo) {
    const float before = engine::Time::fixedDeltaTime();
    Make("physics")->AddComponent<game::PhysicsUpdateRate>()->updatesPerSecond = 0;
    Step();
    // Dividing by a rate of 0 would give no usable step, so the rate is refused. The comparison is
    // exact because the old value must not be touched at all.
    EXPECT_EQ(engine::Time::fixedDeltaTime(), before);
    EXPECT_EQ(
        log.Messages(LogType::Error),
        std::vector<std::string>{"PhysicsUpdateRate on 'physics' needs updatesPerSecond above 0, not 0; the "
                                 "physics step stays as it is."});
}

}  // namespace
