#include <gtest/gtest.h>

#include <limits>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class FrameLoopTest : public test_support::EngineTest {};

// Records what the clocks read in each callback.
class ClockProbe : public MonoBehaviour {
public:
    int fixedSteps = 0;
    std::vector<float> fixedDeltas, fixedTimes, frameDeltas;
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDeltas.push_back(Time::deltaTime());
        fixedTimes.push_back(Time::time());
    }
    void Update() override { frameDeltas.push_back(Time::deltaTime()); }
};

struct StepCase {
    float fixed;
    std::vector<float> frames;
    int expectedSteps;
};

TEST_F(FrameLoopTest, PhysicsStepsFitTheGameTimeThatPassed) {
    const StepCase cases[] = {
        {0.02f, {0.02f}, 1},        {0.02f, {0.01f}, 0}, {0.02f, {0.01f, 0.01f}, 1}, {0.02f, {0.05f}, 2},
        {0.02f, {0.05f, 0.05f}, 5}, {0.01f, {0.1f}, 10}, {0.02f, {1.0f}, 16},  // the frame delta is bounded
                                                                               // by maximumDeltaTime (1/3 s)
    };
    for (const auto& c : cases) {
        Runtime r;
        Time::SetFixedDeltaTime(c.fixed);
        auto* probe = GameObject::Create("probe")->AddComponent<ClockProbe>();
        for (float dt : c.frames)
            r.Step(dt);
        EXPECT_EQ(probe->fixedSteps, c.expectedSteps)
            << "fixed " << c.fixed << " first frame " << c.frames[0];
        runtime.MakeCurrent();
    }
}

TEST_F(FrameLoopTest, InsideAPhysicsStepDeltaIsTheFixedStepAndTimeIsPhysicsTime) {
    auto* probe = Make("probe")->AddComponent<ClockProbe>();
    Step(0.05f);
    ASSERT_EQ(probe->fixedSteps, 2);
    EXPECT_FLOAT_EQ(probe->fixedDeltas[0], 0.02f);
    EXPECT_FLOAT_EQ(probe->fixedTimes[0], 0.02f);
    EXPECT_FLOAT_EQ(probe->fixedTimes[1], 0.04f);
    EXPECT_FLOAT_EQ(probe->frameDeltas[0], 0.05f);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.04f);
}

TEST_F(FrameLoopTest, TimeScaleScalesGameTimeButNotUnscaledTime) {
    Time::SetTimeScale(0.0001f);
    auto* probe = Make("probe")->AddComponent<ClockProbe>();
    Step(0.1f, 10);
    EXPECT_NEAR(Time::time(), 0.0001f, 1e-6f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5f);
    EXPECT_EQ(probe->fixedSteps, 0);
    EXPECT_EQ(Time::frameCount(), 10);
    Time::SetTimeScale(0.0f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(probe->frameDeltas.back(), 0.0f);
}

TEST_F(FrameLoopTest, ANegativeTimeScaleIsRefusedAndTheScaleStays) {
    Time::SetTimeScale(0.5f);
    for (float bad :
         {-1.0f, -0.0001f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Time::SetTimeScale(bad);
        EXPECT_EQ(Time::timeScale(), 0.5f) << bad;
    }
    EXPECT_EQ(log.Count(LogType::Error), 4);
    Step(0.1f);
    EXPECT_NEAR(Time::time(), 0.05f, 1e-6f);
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

// Destroys its target during Update and looks at it from a routine waiting for the end of the frame.
class EndOfFrameWatcher : public MonoBehaviour {
public:
    Ref<GameObject> target;
    bool targetSeenAtEndOfFrame = true;
    bool looked = false;
    void Start() override { StartCoroutine(Watch()); }
    void Update() override {
        if (target)
            Object::Destroy(target.get());
    }
    IEnumerator Watch() {
        co_yield WaitForEndOfFrame{};
        looked = true;
        targetSeenAtEndOfFrame = static_cast<bool>(target);
    }
};

TEST_F(FrameLoopTest, AnObjectDestroyedDuringTheFrameIsGoneBeforeItsEndOfFrameRoutinesResume) {
    auto* watcher = Make("watcher")->AddComponent<EndOfFrameWatcher>();
    watcher->target = Make("target");
    Step(0.02f);
    EXPECT_TRUE(watcher->looked);
    EXPECT_FALSE(watcher->targetSeenAtEndOfFrame);
}

// A scene system that records the frame's fixed points.
struct OrderProbe : SceneSystem {
    std::vector<std::string>* calls = nullptr;
    void FrameStart() override { calls->push_back("frameStart"); }
    void Simulate(float) override { calls->push_back("simulate"); }
    void DispatchContacts() override { calls->push_back("contacts"); }
    void Animate(float) override { calls->push_back("animate"); }
    void Gui() override { calls->push_back("gui"); }
    void FrameEnd() override { calls->push_back("frameEnd"); }
};

class PhaseScript : public MonoBehaviour {
public:
    std::vector<std::string>* calls = nullptr;
    void FixedUpdate() override { calls->push_back("FixedUpdate"); }
    void Update() override {
        calls->push_back("Update");
        Invoke("Delayed", 0.0f);
    }
    void LateUpdate() override { calls->push_back("LateUpdate"); }
    void OnGUI() override { calls->push_back("OnGUI"); }
    void OnDestroy() override { calls->push_back("OnDestroy"); }
    void Delayed() { calls->push_back("Delayed"); }
    static void Describe(TypeBuilder<PhaseScript>& t) { t.Method("Delayed", &PhaseScript::Delayed); }
};

TEST_F(FrameLoopTest, OneFrameRunsItsPhasesInOrder) {
    std::vector<std::string> calls;
    runtime.activeScene().System<OrderProbe>().calls = &calls;
    GameObject* o = Make("o");
    auto* s = o->AddComponent<PhaseScript>();
    s->calls = &calls;
    runtime.AddFrameEndHook([&] { calls.push_back("hook"); });
    Object::Destroy(o);
    Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"frameStart", "FixedUpdate", "simulate", "contacts", "Update",
                                               "Delayed", "animate", "LateUpdate", "gui", "OnGUI",
                                               "OnDestroy", "frameEnd", "hook"}));
}

TEST_F(FrameLoopTest, SystemCreatedDuringAPassRunsOncePerPassFromTheNext) {
    // A system made inside another system's pass sorts before it; neither may run twice in that pass.
    struct Early : SceneSystem {
        int simulated = 0;
        int Order() const override { return -10; }
        void Simulate(float) override { ++simulated; }
    };
    struct Maker : SceneSystem {
        int simulated = 0;
        void Simulate(float) override {
            ++simulated;
            scene()->System<Early>();
        }
    };
    Maker& maker = runtime.activeScene().System<Maker>();
    Step(0.02f);
    EXPECT_EQ(maker.simulated, 1);
    Early* early = runtime.activeScene().FindSystem<Early>();
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->simulated, 0);
    Step(0.02f);
    EXPECT_EQ(maker.simulated, 2);
    EXPECT_EQ(early->simulated, 1);
}

TEST_F(FrameLoopTest, ScriptCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
    struct Spawner : MonoBehaviour {
        Ref<ClockProbe> made;
        void Update() override {
            if (!made)
                made = GameObject::Create("made")->AddComponent<ClockProbe>();
        }
    };
    auto* spawner = Make("s")->AddComponent<Spawner>();
    Step(0.01f);
    ASSERT_TRUE(spawner->made);
    EXPECT_TRUE(spawner->made->frameDeltas.empty());  // not in the pass that made it
    Step(0.01f);
    EXPECT_EQ(spawner->made->frameDeltas.size(), 1u);
}

}  // namespace
