// State-machine bodies run their states with timers and transitions; controllers tell of their end once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ai/framework/AIController.h"
#include "game/ai/framework/AIStateMachine.h"
#include "tests/support/EngineTest.h"

namespace {

using Journal = std::vector<std::string>;

// A state that writes what happens to it and leaves for whatever `next` says.
class RecordingState : public game::AIState {
public:
    // The journal is held by reference and shared by all states of a machine, so the order of
    // events across two states can be compared as one list. An interval of 0 makes the state tick
    // in every frame, after its update.
    RecordingState(game::IAIEntity* entity, Journal& journal, std::string name, float interval)
        : AIState(entity), journal(journal), name(std::move(name)) {
        TimerInterval = interval;
    }
    // Without a `next` the state returns itself, which means staying. A `next` that returns null
    // is something else: the machine then goes to its default state.
    game::AIState* GetNextState() override { return next ? next() : this; }
    std::function<game::AIState*()> next;
    int ticks = 0;

protected:
    void OnEnter() override { journal.push_back(name + " enter"); }
    void OnUpdate(float) override { journal.push_back(name + " update"); }
    void OnTimerTick() override {
        ++ticks;
        journal.push_back(name + " tick");
    }
    void OnExit() override { journal.push_back(name + " exit"); }

private:
    Journal& journal;
    std::string name;
};

// The states differ in type and not in behaviour, because the machine looks its states up by type.
class IdleState : public RecordingState {
public:
    using RecordingState::RecordingState;
};
class PatrolState : public RecordingState {
public:
    using RecordingState::RecordingState;
};
// A subclass: a lookup of its base must not find it.
class FastPatrolState : public PatrolState {
public:
    using PatrolState::PatrolState;
};

class TestMachine : public game::AIStateMachine {
public:
    // The machine gets no entity; the recording states write to the journal and have no use for
    // one.
    TestMachine(Journal& journal, float patrolInterval)
        : AIStateMachine(nullptr), journal(journal), interval(patrolInterval) {}
    // Null until GenerateStates has run, so the machine must be initialized before it is started.
    game::AIState* DefaultState() override { return idle; }
    int initialized = 0;

protected:
    void GenerateStates(std::vector<std::unique_ptr<game::AIState>>& states) override {
        states.push_back(std::make_unique<IdleState>(AIEntity(), journal, "idle", 0.0f));
        // The raw pointer stays good when the vector grows: the push_back below may move the
        // unique_ptr, but not the state it owns.
        idle = states.back().get();
        states.push_back(std::make_unique<FastPatrolState>(AIEntity(), journal, "patrol", interval));
    }
    void OnInitialize() override { ++initialized; }

private:
    Journal& journal;
    float interval;
    game::AIState* idle = nullptr;
};

class AIStateMachineTest : public test_support::EngineTest {
protected:
    void Build(float patrolInterval) {
        // Initialize has to come before the lookups, since it creates the states. The patrol state
        // is asked for as FastPatrolState, the exact type that was made; asking for PatrolState
        // would give null. The casts hold because both types derive from RecordingState.
        machine = std::make_unique<TestMachine>(journal, patrolInterval);
        machine->Initialize();
        idle = static_cast<RecordingState*>(machine->GetState(typeid(IdleState)));
        patrol = static_cast<RecordingState*>(machine->GetState(typeid(FastPatrolState)));
        ASSERT_NE(idle, nullptr);
        ASSERT_NE(patrol, nullptr);
    }
    // One frame: the clock advances, then the machine updates.
    void Frame(float dt = 0.1f) {
        Step(dt);
        machine->Update(dt);
    }

    // Declared before the machine and so destroyed after it: the states keep a reference to this
    // journal.
    Journal journal;
    std::unique_ptr<TestMachine> machine;
    RecordingState* idle = nullptr;
    RecordingState* patrol = nullptr;
};

TEST_F(AIStateMachineTest, NothingRunsUntilStartedThenTheDefaultIsEnteredAndUpdatedInTheSameFrame) {
    Build(0.0f);
    EXPECT_EQ(machine->initialized, 1);
    // Initializing does not start the machine. This frame leaves no entry and no current state,
    // although the default state already exists.
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine->Current(), nullptr);

    machine->IsRunning = true;
    Frame();
    EXPECT_EQ(journal, (Journal{"idle enter", "idle update", "idle tick"}));
    EXPECT_EQ(machine->Current(), idle);
}

TEST_F(AIStateMachineTest, StatesLeaveForTheirFollowerAndFallBackToTheDefaultOnNone) {
    Build(0.0f);
    machine->IsRunning = true;
    Frame();
    idle->next = [this] { return idle->GetFollower<FastPatrolState>(); };
    EXPECT_EQ(machine->GetNextState(), patrol);
    EXPECT_EQ(machine->Current(), idle);  // asking does not switch
    journal.clear();
    // Leaving, entering, updating and ticking all happen within this one frame, so no frame passes
    // without a state being updated.
    Frame();
    EXPECT_EQ(journal, (Journal{"idle exit", "patrol enter", "patrol update", "patrol tick"}));

    patrol->next = [] { return nullptr; };
    // Cleared so that idle, once it is the current state again, does not ask for patrol.
    idle->next = nullptr;
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"patrol exit", "idle enter", "idle update", "idle tick"}));
}

TEST_F(AIStateMachineTest, LookupsMatchTheExactTypeOnly) {
    Build(0.0f);
    EXPECT_EQ(machine->GetState(typeid(PatrolState)), nullptr);
    EXPECT_EQ(machine->GetState(typeid(RecordingState)), nullptr);
    // FastPatrolState is a PatrolState to C++, but its typeid differs, so both the machine's
    // lookup and GetFollower come back empty for the base.
    EXPECT_EQ(idle->GetFollower<PatrolState>(), nullptr);
    EXPECT_EQ(idle->GetFollower<FastPatrolState>(), patrol);
    EXPECT_EQ(machine->States().size(), 2u);
}

TEST_F(AIStateMachineTest, ATimedStateTicksOnEntryAndThenOncePerInterval) {
    Build(1.0f);
    machine->IsRunning = true;
    idle->next = [this] { return idle->GetFollower<FastPatrolState>(); };
    Frame(0.1f);  // the default first
    // The second frame moves from idle to patrol, and the entry itself brings the first tick.
    Frame(0.1f);
    EXPECT_EQ(patrol->ticks, 1);
    // Patrol ticked at its entry and ticks again about 1 s and 2 s later, which makes three.
    // Ending at 2.5 s keeps half an interval away from the next tick, so rounding in the summed
    // frame times cannot change the count.
    for (int i = 0; i < 25; ++i)  // 2.5 seconds more
        Frame(0.1f);
    EXPECT_EQ(patrol->ticks, 3);
    // A tick is written after the update of its frame, so an update at the end shows that the last
    // frame had no tick.
    EXPECT_EQ(journal.back(), "patrol update");

    // Leaving stops the timer; coming back ticks at once again.
    patrol->next = [] { return nullptr; };
    idle->next = nullptr;
    Frame(0.1f);
    // Now idle sends to patrol and patrol stays. Only 0.2 s have passed since the count of three,
    // so the old timer would not be due before 3 s; the fourth tick can only come from the new
    // entry.
    idle->next = [this] { return idle->GetFollower<FastPatrolState>(); };
    patrol->next = nullptr;
    Frame(0.1f);
    EXPECT_EQ(patrol->ticks, 4);
}

TEST_F(AIStateMachineTest, StoppingFreezesTheCurrentStateWithoutLeavingIt) {
    Build(0.0f);
    machine->IsRunning = true;
    Frame();
    machine->IsRunning = false;
    // A running machine would leave idle on the next frame. The empty journal shows that stopping
    // holds back transitions as well as updates and ticks.
    idle->next = [this] { return idle->GetFollower<FastPatrolState>(); };
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine->Current(), idle);
}

class CountingController : public game::AIController {
public:
    int updates = 0, initializes = 0, spawns = 0;
    engine::Vector3 spawnedAt;

protected:
    void OnInitialize() override { ++initializes; }
    void OnSpawn(const engine::Vector3& position) override {
        ++spawns;
        spawnedAt = position;
    }
    void OnUpdate() override { ++updates; }
};

TEST_F(AIStateMachineTest, AControllerRunsItsLifecycleAndReportsItsDestructionOnce) {
    auto* controller = Make("Tank")->AddComponent<CountingController>();
    controller->Initialize();
    controller->Spawn({1, 2, 3});
    EXPECT_EQ(controller->initializes, 1);
    EXPECT_EQ(controller->spawns, 1);
    EXPECT_EQ(controller->spawnedAt, engine::Vector3(1, 2, 3));
    // Three frames give three updates. The same three frames with the controller disabled add
    // none, so the count stays at 3.
    Step(0.02f, 3);
    EXPECT_EQ(controller->updates, 3);
    controller->SetEnabled(false);
    Step(0.02f, 3);
    EXPECT_EQ(controller->updates, 3);

    engine::GameObject* listener = Make("Listener");
    std::vector<game::AIController*> told;
    controller->ControllerDestroy.Add(game::Event<game::AIController*>::Handler(
        listener, [&told](game::AIController* c) { told.push_back(c); }));
    // The pointer is taken before the object is destroyed and is afterwards compared by address
    // only, never followed.
    game::AIController* expected = controller;
    engine::Object::Destroy(controller->gameObject());
    Step(0.02f);
    // Comparing with a list of one checks both things at once: the controller told of its end, and
    // it did so a single time.
    EXPECT_EQ(told, (std::vector<game::AIController*>{expected}));
}

}  // namespace
