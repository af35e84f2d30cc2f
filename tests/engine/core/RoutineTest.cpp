#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Routines : public MonoBehaviour {
public:
    std::vector<std::string> log;
    int ticks = 0;
    bool flag = false;

    IEnumerator Seconds() {
        log.push_back("begin");
        co_yield WaitForSeconds{0.1f};
        log.push_back("after 0.1");
    }
    IEnumerator Frames() {
        while (true) {
            ++ticks;
            co_yield nullptr;
        }
    }
    IEnumerator Until() {
        co_yield WaitUntil{[this] { return flag; }};
        log.push_back("flag");
    }
    IEnumerator Inner() {
        co_yield nullptr;
        log.push_back("inner");
    }
    IEnumerator Outer() {
        co_yield Inner();
        log.push_back("outer");
    }
    IEnumerator Realtime() {
        co_yield WaitForSecondsRealtime{0.05f};
        log.push_back("real");
    }
    void Ping() { log.push_back("ping"); }
    static void Describe(TypeBuilder<Routines>& t) { t.Method("Ping", &Routines::Ping); }
};

class RoutineTest : public test_support::EngineTest {
protected:
    Routines* script = nullptr;
    void SetUp() override { script = Make("r")->AddComponent<Routines>(); }
};

TEST_F(RoutineTest, BodyRunsAtOnceToItsFirstYieldAndResumesAfterScaledSeconds) {
    script->StartCoroutine(script->Seconds());
    EXPECT_EQ(script->log, (std::vector<std::string>{"begin"}));
    Step(0.05f);
    EXPECT_EQ(script->log.size(), 1u);
    Step(0.05f);
    EXPECT_EQ(script->log.back(), "after 0.1");
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    Time::SetTimeScale(0.0001f);
    script->StartCoroutine(script->Realtime());
    Step(0.06f);
    EXPECT_EQ(script->log, (std::vector<std::string>{"real"}));
}

TEST_F(RoutineTest, NullYieldWaitsOneFrameAndStopByHandleOrName) {
    Coroutine c = script->StartCoroutine(script->Frames());
    EXPECT_EQ(script->ticks, 1);
    Step(0.01f, 3);
    EXPECT_EQ(script->ticks, 4);
    script->StopCoroutine(c);
    Step(0.01f);
    EXPECT_EQ(script->ticks, 4);
    EXPECT_FALSE(c.IsRunning());

    script->StartCoroutine(script->Frames(), "Frames");
    script->StopCoroutine("Frames");
    Step(0.01f);
    EXPECT_EQ(script->ticks, 5);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesDisablingDoesNot) {
    script->StartCoroutine(script->Frames());
    script->SetEnabled(false);
    Step(0.01f);
    EXPECT_EQ(script->ticks, 2);
    script->gameObject()->SetActive(false);
    script->gameObject()->SetActive(true);
    Step(0.01f);
    EXPECT_EQ(script->ticks, 2);
    EXPECT_EQ(runtime.runningCoroutineCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    script->gameObject()->SetActive(false);
    Coroutine c = script->StartCoroutine(script->Frames());
    EXPECT_FALSE(c);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
    script->StartCoroutine(script->Until());
    script->StartCoroutine(script->Outer());
    Step(0.01f);
    // The outer routine resumes as soon as the inner one finishes.
    EXPECT_EQ(script->log, (std::vector<std::string>{"inner", "outer"}));
    script->flag = true;
    Step(0.01f);
    EXPECT_EQ(script->log, (std::vector<std::string>{"inner", "outer", "flag"}));
}

TEST_F(RoutineTest, DestroyStopsRoutinesAndDelayedCalls) {
    script->StartCoroutine(script->Frames());
    script->Invoke("Ping", 0.05f);
    Object::Destroy(script->gameObject());
    Step(0.1f, 2);
    EXPECT_EQ(runtime.runningCoroutineCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunOnceOrRepeatAndCanBeCancelled) {
    script->Invoke("Ping", 0.05f);
    EXPECT_TRUE(script->IsInvoking("Ping"));
    Step(0.04f);
    EXPECT_TRUE(script->log.empty());
    Step(0.02f);
    EXPECT_EQ(script->log.size(), 1u);
    EXPECT_FALSE(script->IsInvoking());

    script->log.clear();
    script->InvokeRepeating("Ping", 0.0f, 0.1f);
    Step(0.1f, 3);
    EXPECT_EQ(script->log.size(), 3u);
    script->CancelInvoke("Ping");
    Step(0.1f, 2);
    EXPECT_EQ(script->log.size(), 3u);
}

TEST_F(RoutineTest, DelayedCallsKeepRunningWhileDisabledOrInactive) {
    script->Invoke("Ping", 0.01f);
    script->SetEnabled(false);
    script->gameObject()->SetActive(false);
    Step(0.02f);
    EXPECT_EQ(script->log, (std::vector<std::string>{"ping"}));
}

// Asks for a call with the given delay from Awake or Start and notes the order of the call and its Updates.
class EarlyCaller : public MonoBehaviour {
public:
    static inline std::vector<std::string>* calls = nullptr;
    static inline float delay = 0.0f;
    static inline bool fromAwake = true;
    void Awake() override {
        if (fromAwake)
            Invoke("Called", delay);
    }
    void Start() override {
        if (!fromAwake)
            Invoke("Called", delay);
    }
    void Update() override {
        calls->push_back("Update");
        if (calls->size() == 2)
            Invoke("Called", 0.0f);  // asked in the first Update: after the Updates of the same frame
    }
    void Called() { calls->push_back("Called"); }
    static void Describe(TypeBuilder<EarlyCaller>& t) { t.Method("Called", &EarlyCaller::Called); }
};

TEST_F(RoutineTest, ACallWithNoDelayAskedBeforeTheFirstUpdateRunsBeforeTheUpdates) {
    struct Case {
        bool fromAwake;
        float delay;
    };
    for (const Case& c : {Case{true, 0.0f}, Case{false, 0.0f}, Case{true, -1.0f}, Case{false, -0.5f}}) {
        std::vector<std::string> calls;
        EarlyCaller::calls = &calls;
        EarlyCaller::delay = c.delay;
        EarlyCaller::fromAwake = c.fromAwake;
        Make("caller")->AddComponent<EarlyCaller>();
        Step(0.02f, 2);
        EXPECT_EQ(calls, (std::vector<std::string>{"Called", "Update", "Called", "Update"}))
            << (c.fromAwake ? "Awake" : "Start") << ", delay " << c.delay;
        Object::DestroyImmediate(FindObjectOfType<EarlyCaller>()->gameObject());
    }
    EarlyCaller::calls = nullptr;
}

TEST_F(RoutineTest, InvokingAnUnknownMethodLogsAndDoesNothing) {
    script->Invoke("Missing", 0.0f);
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Trying to Invoke method: Routines.Missing couldn't be called."));
    EXPECT_FALSE(script->IsInvoking());
}

}  // namespace
