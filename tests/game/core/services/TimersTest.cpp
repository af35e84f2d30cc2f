/*
 * Exercises small helpers for time and counting: a duration timer, a call counter, a latch for
 * trigger contacts and a closed float range. The timer tests move the runtime's clock with Step or
 * StepTo and then read the timer, so the results depend on simulated time alone. The latch is
 * driven from a component's FixedUpdate to get the order of a real physics step. The counter and
 * the range need no clock and use plain tests.
 */
#include <gtest/gtest.h>

#include "game/core/services/DurationTimer.h"
#include "game/core/services/FloatRange.h"
#include "game/core/services/FrameCounter.h"
#include "game/core/services/TriggerMonitor.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::DurationTimer;

namespace coretest {

using TimerTest = GameTest;

TEST_F(TimerTest, NewTimerIsStopped) {
    DurationTimer timer;
    EXPECT_FALSE(timer.Running());
    // A timer that was never run is not done either, so Done() tells "finished" apart from "not
    // started".
    EXPECT_FALSE(timer.Done());
    EXPECT_FALSE(timer.InProgress());
    EXPECT_EQ(timer.GetProgress(), 0.0f);
}

TEST_F(TimerTest, RunMeasuresGameTime) {
    StepTo(10.0f);
    DurationTimer timer;
    // Started at 10 for 2 seconds, it ends at 12: at 11 the progress is 1 / 2 = 0.5, and at
    // exactly 12 it is already done.
    timer.Run(2.0f);
    StepTo(11.0f);
    EXPECT_TRUE(timer.InProgress());
    EXPECT_FALSE(timer.Done());
    EXPECT_FLOAT_EQ(timer.GetProgress(), 0.5f);
    StepTo(12.0f);
    EXPECT_TRUE(timer.Done());
    EXPECT_FALSE(timer.InProgress());
    EXPECT_FLOAT_EQ(timer.GetProgress(), 1.0f);
    StepTo(13.0f);
    // One second past the end the progress is held at 1 instead of 1.5, and the timer counts as
    // running until Stop is called.
    EXPECT_TRUE(timer.Done());
    EXPECT_TRUE(timer.Running());
    EXPECT_EQ(timer.GetProgress(), 1.0f);

    timer.Run(2.0f);  // restarts from now
    EXPECT_TRUE(timer.InProgress());
    EXPECT_FLOAT_EQ(timer.GetEndTime(), 15.0f);
    timer.Stop();
    EXPECT_FALSE(timer.Running());
    EXPECT_FALSE(timer.Done());
    EXPECT_FALSE(timer.InProgress());
}

TEST_F(TimerTest, DoneAtAFractionOfTheDuration) {
    DurationTimer timer;
    timer.Run(4.0f);
    // Half of 4 seconds is 2, so 1.75 is too early and 2.0 is just enough, while the full Done()
    // stays false.
    StepTo(1.75f);
    EXPECT_FALSE(timer.Done(0.5f));
    StepTo(2.0f);
    EXPECT_TRUE(timer.Done(0.5f));
    EXPECT_FALSE(timer.Done());
}

TEST_F(TimerTest, FakeDoneReadsAsJustFinishedOnGameTime) {
    StepTo(5.0f);
    DurationTimer timer;
    // The timer reads as if it had started one second ago, at 4, and so ends now, at 5.
    timer.FakeDone(1.0f);
    EXPECT_TRUE(timer.Done());
    EXPECT_NEAR(timer.GetProgress(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(timer.GetEndTime(), Time::time());
}

// A physics-time timer run from a per-frame callback starts at the last physics step's time.
TEST_F(TimerTest, PhysicsTimerReadsThePhysicsClock) {
    Step(0.25f);
    // Guards the test itself: if both clocks were equal, the checks below could not tell which one
    // the timer reads.
    ASSERT_LT(Time::fixedTime(), Time::time());
    DurationTimer timer(true);
    timer.Run(1.0f);
    EXPECT_FLOAT_EQ(timer.GetEndTime(), Time::fixedTime() + 1.0f);
    EXPECT_FLOAT_EQ(timer.GetTime(), Time::fixedTime());
}

TEST(FrameCounterTest, AnswersTrueOnceEveryFetchIndexPlusOneCalls) {
    struct Case {
        int fetchIndex, start;
        std::vector<bool> answers;
    };
    // With fetchIndex 2 and start 0 the third call is the first true one. Starting at 2 answers
    // true at once and then goes on in threes, and a negative index answers true every time with
    // the counter left at 0.
    const Case cases[] = {
        {0, 0, {true, true, true}},
        {2, 0, {false, false, true, false, false, true}},
        {2, 2, {true, false, false, true}},
        {-1, 0, {true, true, true}},
    };
    for (const Case& c : cases) {
        game::FrameCounter counter(c.fetchIndex, c.start);
        std::vector<bool> got;
        for (size_t i = 0; i < c.answers.size(); ++i)
            got.push_back(counter.Fetch());
        EXPECT_EQ(got, c.answers) << "fetchIndex " << c.fetchIndex << " start " << c.start;
        if (c.fetchIndex < 0) {
            EXPECT_EQ(counter.CurrentFrameNum, 0);
        }
    }
    game::FrameCounter counter(2, 0);
    counter.PrepareToTrueFetch();
    EXPECT_TRUE(counter.Fetch());
    // Reset cancels the prepared answer, so the next Fetch starts a full count and returns false.
    counter.PrepareToTrueFetch();
    counter.Reset();
    EXPECT_FALSE(counter.Fetch());
}

// The latch through physics steps: marked in one step, kept through the next, dropped in the one after.
class Latching : public MonoBehaviour {
public:
    game::TriggerMonitor monitor;
    Component* markInNextStep = nullptr;
    std::vector<bool> triggered;
    // The monitor advances before it is read and the mark is made last, so a mark is first seen in
    // the following step.
    void FixedUpdate() override {
        monitor.FixedUpdate();
        triggered.push_back(monitor.IsTriggered());
        // Stands in for the trigger-stay callback after the simulation.
        if (markInNextStep)
            monitor.MarkTrigger(markInNextStep);
        markInNextStep = nullptr;
    }
};

TEST_F(TimerTest, TriggerLatchAcrossPhysicsSteps) {
    auto* owner = Make("owner")->AddComponent<Latching>();
    GameObject* other = Make("other");
    Step(0.02f);
    owner->markInNextStep = other->transform();
    // Five steps in all: the first has no mark, the second reads false and then marks, the third
    // reads true, and the last two read false because the mark was not repeated.
    Step(0.02f, 4);
    EXPECT_EQ(owner->triggered, (std::vector<bool>{false, false, true, false, false}));

    owner->monitor.MarkTrigger(other->transform());
    EXPECT_TRUE(owner->monitor.IsTriggered());
    EXPECT_EQ(owner->monitor.GetMarketTrigger(), other->transform());
    owner->monitor.MarkTriggerExit();
    EXPECT_FALSE(owner->monitor.IsTriggered());

    owner->monitor.MarkTrigger(other->transform());
    // No exit is reported for a destroyed object, so the monitor must notice for itself that the
    // marked component is dead.
    Object::DestroyImmediate(other);
    EXPECT_FALSE(owner->monitor.IsTriggered());
}

TEST(FloatRangeTest, ClosedInterval) {
    game::FloatRange range(1.0f, 3.0f);
    EXPECT_TRUE(range.IsInRange(1.0f));
    EXPECT_TRUE(range.IsInRange(3.0f));
    EXPECT_FALSE(range.IsInRange(3.01f));
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(range.IsInRange(range.GetRandomValue()));
}

}  // namespace coretest
