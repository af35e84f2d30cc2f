// NPC humans walk, run and flee over a baked mesh on their walker's commands.
#include <gtest/gtest.h>

#include "game/ai/npc/BlockRotationManager.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/player/motor/RigidbodyHelper.h"
#include "tests/game/ai/WalkerScene.h"

namespace {

using engine::Vector3;
using game::NavmeshWalkerMode;
using game::NavmeshWalkerSpeed;
using game::NavmeshWalkerState;

// Npc, Agent, Body, Where and the stepping calls are inherited. The tests read results from three
// places: the walker's own state, its navmesh agent, and the CharacterControl on its body. Many of
// them check that these three agree.
class NavmeshWalkerTest : public aitest::WalkerScene {
protected:
    // The floor is baked before a test body runs, so an NPC made there already has a mesh under
    // it. The test that removes the mesh calls BakeFloor again to bring it back.
    NavmeshWalkerTest() { BakeFloor(); }

    // Any component can give commands; these stand for two behaviour modules.
    engine::Component* moduleA = Make("ModuleA")->AddComponent<engine::BoxCollider>();
    // A commander is told apart by its pointer, so two distinct components are enough; what the
    // components do plays no part.
    engine::Component* moduleB = Make("ModuleB")->AddComponent<engine::BoxCollider>();
};

TEST_F(NavmeshWalkerTest, FollowingWalksToTheTargetAndStopsThere) {
    game::NavmeshWalker* walker = Npc({0, 0, 0});
    engine::GameObject* goal = Make("Goal");
    goal->transform()->SetPosition({0, 0, 8});
    Step(0.02f, 2);
    walker->FollowTransform(moduleA, goal, NavmeshWalkerSpeed::Walk, -1);

    EXPECT_EQ(walker->State(), NavmeshWalkerState::FollowTarget);
    // CompareCommand needs both the commander and the state to match. The right state from moduleB
    // fails, and so does moduleA with the wrong state.
    EXPECT_TRUE(walker->CompareCommand(moduleA, NavmeshWalkerState::FollowTarget));
    EXPECT_FALSE(walker->CompareCommand(moduleB, NavmeshWalkerState::FollowTarget));
    EXPECT_FALSE(walker->CompareCommand(moduleA, NavmeshWalkerState::Flee));

    // The walker ends the command by itself on arrival: nobody calls Stop here. The state is
    // polled for up to 30 seconds because the arrival time depends on the walking motion.
    ASSERT_TRUE(StepUntil([&] { return walker->State() == NavmeshWalkerState::Stay; }, 30.0f))
        << "at " << Where(walker).z;
    EXPECT_LT(Vector3::Distance(Where(walker), goal->transform()->position()), 1.5f);
    // Arriving also clears the commander and the speed, so the pair that matched above no longer
    // does. A module can tell from this that its command is over.
    EXPECT_EQ(walker->Commander(), nullptr);
    EXPECT_EQ(walker->Speed(), NavmeshWalkerSpeed::Stand);
    EXPECT_FALSE(walker->CompareCommand(moduleA, NavmeshWalkerState::FollowTarget));
}

TEST_F(NavmeshWalkerTest, RunningIsFasterThanWalking) {
    game::NavmeshWalker* walker = Npc({-5, 0, -20});
    game::NavmeshWalker* runner = Npc({5, 0, -20});
    engine::GameObject* walkGoal = Make("WalkGoal");
    walkGoal->transform()->SetPosition({-5, 0, 25});
    engine::GameObject* runGoal = Make("RunGoal");
    runGoal->transform()->SetPosition({5, 0, 25});
    Step(0.02f, 2);
    walker->FollowTransform(moduleA, walkGoal, NavmeshWalkerSpeed::Walk);
    runner->FollowTransform(moduleA, runGoal, NavmeshWalkerSpeed::RunFast);
    // 250 frames of 0.02 s are 5 s. Both goals lie 45 m ahead, which would take 9 m/s to reach, so
    // the comparison is between two walkers still under way.
    Step(0.02f, 250);

    // The agent's speed is set to the magnitude of the commanded speed, the same 0.5 and 1.0 that
    // the SpeedMagnitudes test lists.
    EXPECT_FLOAT_EQ(Agent(walker)->speed, 0.5f);
    EXPECT_FLOAT_EQ(Agent(runner)->speed, 1.0f);
    // Both start at z = -20, so adding 20 gives the distance covered.
    const float walked = Where(walker).z + 20.0f;
    const float ran = Where(runner).z + 20.0f;
    EXPECT_GT(walked, 1.0f);
    // The magnitudes differ by a factor of two, but the distance is held only to a factor of 1.3,
    // which leaves room for starting up and for the motion not scaling exactly with the magnitude.
    EXPECT_GT(ran, walked * 1.3f);
    EXPECT_GT(runner->GetLastVelocity().z, 0.5f);
}

TEST_F(NavmeshWalkerTest, SpeedMagnitudes) {
    // Run is 10/13, about 0.77, so the four speeds rise strictly from 0 to 1.
    const std::pair<NavmeshWalkerSpeed, float> table[] = {{NavmeshWalkerSpeed::Stand, 0.0f},
                                                          {NavmeshWalkerSpeed::Walk, 0.5f},
                                                          {NavmeshWalkerSpeed::Run, 10.0f / 13.0f},
                                                          {NavmeshWalkerSpeed::RunFast, 1.0f}};
    for (const auto& [speed, magnitude] : table)
        EXPECT_FLOAT_EQ(game::NavmeshWalker::SpeedMagnitude(speed), magnitude);
}

TEST_F(NavmeshWalkerTest, FleeingRunsStraightAwayWithoutTheAgent) {
    game::NavmeshWalker* walker = Npc({0, 0, 0});
    engine::GameObject* chaser = Make("Chaser");
    // With the chaser at x = -4 and the walker at the origin, straight away means along +x; the
    // checks on x and z below rest on this.
    chaser->transform()->SetPosition({-4, 0, 0});
    Step(0.02f, 2);
    walker->Flee(moduleB, chaser, -1);
    // Speed and mode change inside the Flee call itself, before any frame has run.
    EXPECT_EQ(walker->Speed(), NavmeshWalkerSpeed::RunFast);
    EXPECT_EQ(walker->Mode(), NavmeshWalkerMode::Free);
    Step(0.02f, 200);

    EXPECT_TRUE(walker->CompareCommand(moduleB, NavmeshWalkerState::Flee));
    EXPECT_EQ(walker->Mode(), NavmeshWalkerMode::Free);
    // The agent has no path although the walker has moved, so the movement comes from steering the
    // body and not from the mesh.
    EXPECT_FALSE(Agent(walker)->hasPath());
    EXPECT_GT(Where(walker).x, 1.5f);
    // Once the body has turned away it runs straight along the line from the chaser.
    const Vector3 v = walker->GetLastVelocity();
    EXPECT_GT(v.x, 1.0f);
    // A sideways share below 0.2 allows a heading of about 11 degrees off the line.
    EXPECT_LT(std::abs(v.z), 0.2f * v.x);
}

TEST_F(NavmeshWalkerTest, AFollowedObjectGetsANewDestinationOnlyWhenItMovesMoreThan20Centimetres) {
    game::NavmeshWalker* walker = Npc({0, 0, 0});
    engine::GameObject* goal = Make("Goal");
    goal->transform()->SetPosition({0, 0, 20});
    Step(0.02f, 2);
    walker->FollowTransform(moduleA, goal, NavmeshWalkerSpeed::Walk);
    // 35 frames are 0.7 s, time for the first destination to be taken over by the agent; the
    // assertion makes sure of it before the goal moves.
    Step(0.02f, 35);
    ASSERT_TRUE(walker->AgentDestinationSolved());

    // 15 cm is below the threshold, so the target stays at x = 0.
    goal->transform()->SetPosition({0.15f, 0, 20});
    Step(0.02f);
    EXPECT_EQ(walker->Target(), Vector3(0, 0, 20));

    // The distance is measured from the last target given, not from the goal's previous place: the
    // goal moves 10 cm from 0.15 to 0.25, yet it is now 25 cm from the old target at 0. Small
    // moves therefore add up and a slow goal is not lost.
    goal->transform()->SetPosition({0.25f, 0, 20});
    Step(0.02f);
    EXPECT_EQ(walker->Target(), Vector3(0.25f, 0, 20));
    EXPECT_TRUE(walker->AgentDestinationSolved());  // given again at once while on the mesh
    EXPECT_EQ(Agent(walker)->destination().x, 0.25f);
}

TEST_F(NavmeshWalkerTest, OffTheMeshTheWalkerSteersStraightAndBackOnItAsksForAPathAgain) {
    game::NavmeshWalker* walker = Npc({0, 0, 0});
    engine::GameObject* goal = Make("Goal");
    goal->transform()->SetPosition({0, 0, 25});
    Step(0.02f, 2);
    walker->FollowTransform(moduleA, goal, NavmeshWalkerSpeed::Walk);
    Step(0.02f, 35);
    ASSERT_EQ(walker->Mode(), NavmeshWalkerMode::Navmesh);

    engine::NavMesh::RemoveAllNavMeshData();
    Step(0.02f, 2);
    EXPECT_EQ(walker->Mode(), NavmeshWalkerMode::Free);
    // The two modes turn the body by different means: in Free mode the motor applies the rotation,
    // in Navmesh mode it must not, as the agent does so.
    EXPECT_TRUE(Body(walker)->GetComponent<game::CharacterControl>()->ApplyRotationForAI());
    const float z = Where(walker).z;
    Step(0.02f, 50);
    EXPECT_GT(Where(walker).z, z + 0.2f);

    // The mode comes back first and the path afterwards, so the two are awaited in that order. The
    // state is still FollowTarget at the end, so the command outlives the loss of the mesh and no
    // module has to repeat it.
    BakeFloor();
    ASSERT_TRUE(StepUntil([&] { return walker->Mode() == NavmeshWalkerMode::Navmesh; }, 1.0f));
    EXPECT_FALSE(Body(walker)->GetComponent<game::CharacterControl>()->ApplyRotationForAI());
    ASSERT_TRUE(StepUntil([&] { return walker->AgentDestinationSolved(); }, 1.0f));
    EXPECT_EQ(walker->State(), NavmeshWalkerState::FollowTarget);
}

TEST_F(NavmeshWalkerTest, RandomWalkTargetsLieOnTheMeshAroundThePlayer) {
    engine::GameObject* player = CreatePlayer();
    auto* spawner = Make("Spawner")->AddComponent<game::HumanSpawner>();
    Make("Finder")->AddComponent<game::RandomPositionFinder>();
    game::NavmeshWalker* walker = Npc({3, 0, 3});
    Step(0.02f, 2);
    // Targets are random, so several are drawn. The same module may command again while its
    // earlier walk is still running.
    for (int i = 0; i < 5; ++i) {
        walker->GoRandom(moduleA, NavmeshWalkerSpeed::Walk);
        EXPECT_EQ(walker->State(), NavmeshWalkerState::RandomWalk);
        const Vector3 target = walker->Target();
        engine::NavMeshHit hit;
        // The search radius of 0.1 makes this pass only if the target itself lies within 10 cm of
        // the mesh.
        EXPECT_TRUE(engine::NavMesh::SamplePosition(target, hit, 0.1f, engine::NavMesh::AllAreas));
        // The limit is the spawner's maxDistance plus the finder's extra radius, measured from the
        // player and not from the walker; 0.5 is tolerance.
        EXPECT_LE(Vector3::Distance(target, player->transform()->position()),
                  static_cast<float>(spawner->maxDistance) + game::RandomPositionFinder::ExtraRadius + 0.5f);
    }
    EXPECT_TRUE(walker->CompareCommand(moduleA, NavmeshWalkerState::RandomWalk));
    const Vector3 start = Where(walker);
    Step(0.02f, 150);
    EXPECT_GT(Vector3::Distance(Where(walker), start), 0.5f);
}

// A failed search leaves the walker's target as it was: where it stands before its first one, so that it
// stays instead of heading for the world's origin.
TEST_F(NavmeshWalkerTest, WithoutAPointFoundARandomWalkKeepsItsTarget) {
    Make("Spawner")->AddComponent<game::HumanSpawner>();
    Make("Finder")->AddComponent<game::RandomPositionFinder>();  // no player: nothing is found
    // The NPC stands 10 m from the origin so that a target left at zero would show, both in
    // Target() and in the distance walked during the 3 s below.
    game::NavmeshWalker* walker = Npc({0, 0, 10});
    Step(0.02f, 2);
    const Vector3 start = Where(walker);
    walker->GoRandom(moduleA, NavmeshWalkerSpeed::Walk);
    EXPECT_EQ(walker->Target(), start);
    Step(0.02f, 150);
    EXPECT_LT(Vector3::Distance(Where(walker), start), 0.5f);
    walker->GoRandom(moduleA, NavmeshWalkerSpeed::Walk);
    EXPECT_EQ(walker->Target(), start) << "the earlier target is kept";
}

TEST_F(NavmeshWalkerTest, AFarReferenceThinsTheUpdatesEvenWithACoefficientOfZero) {
    game::NavmeshWalker* walker = Npc({0, 0, 0});
    engine::GameObject* far = Make("Far");
    far->transform()->SetPosition({0, 0, 100});
    walker->hrac = far;
    // A coefficient of 0 must not bring the update spacing down to nothing or stop the updates:
    // the spacing is still 30 frames.
    walker->kooficient = 0;
    engine::GameObject* goal = Make("Goal");
    goal->transform()->SetPosition({0, 0, 8});
    walker->FollowTransform(moduleA, goal, NavmeshWalkerSpeed::Walk);
    Step(0.02f, 31);  // the first update: the reference is far, so the next one is 30 frames on
    EXPECT_EQ(walker->omezeni, 30);
    const float z = Where(walker).z;
    // With 30 frames between updates, 120 frames hold four of them.
    Step(0.02f, 120);
    EXPECT_GT(Where(walker).z, z + 0.3f);  // still walking, four updates later
}

TEST_F(NavmeshWalkerTest, StopAndResetLeaveTheWalkerStanding) {
    game::NavmeshWalker* walker = Npc({0, 0, 0});
    engine::GameObject* goal = Make("Goal");
    goal->transform()->SetPosition({0, 0, 20});
    Step(0.02f, 2);
    walker->FollowTransform(moduleA, goal, NavmeshWalkerSpeed::Run);
    Step(0.02f, 60);
    walker->Stop();
    EXPECT_EQ(walker->State(), NavmeshWalkerState::Stay);
    EXPECT_EQ(walker->TargetTransform(), nullptr);
    // Stop acts on both levels: it drops the walker's target and halts the agent.
    EXPECT_TRUE(Agent(walker)->isStopped());
    const float z = Where(walker).z;
    Step(0.02f, 100);
    EXPECT_LT(Where(walker).z, z + 0.6f);  // no more than the stride winding down

    // A new command is given after Stop so that ResetStates has a chaser, a commander and a speed
    // to clear.
    walker->Flee(moduleB, goal);
    walker->BlockRotationUpdate(true);
    walker->ResetStates();
    EXPECT_EQ(walker->State(), NavmeshWalkerState::Stay);
    EXPECT_EQ(walker->Commander(), nullptr);
    EXPECT_EQ(walker->ChaserTransform(), nullptr);
    EXPECT_EQ(walker->Speed(), NavmeshWalkerSpeed::Stand);
}

TEST_F(NavmeshWalkerTest, AKinematicBodyIsNotTurnedUntilItIsDynamicAgain) {
    game::NavmeshWalker* walker = Npc({0, 0, 0});
    walker->gameObject()->AddComponent<game::BlockRotationManager>();
    auto* agent = Agent(walker);
    auto* motor = Body(walker)->GetComponent<game::CharacterControl>();
    auto* rigidbodyHelper = Body(walker)->GetComponent<game::RigidbodyHelper>();
    ASSERT_NE(rigidbodyHelper, nullptr);
    Step(0.02f, 2);

    // Fleeing puts the walker in Free mode, where the motor does the turning, so the block has
    // something to switch off.
    walker->Flee(moduleA, Make("Chaser"));
    ASSERT_TRUE(motor->ApplyRotationForAI());
    rigidbodyHelper->SetKinematic(true, moduleA);
    EXPECT_FALSE(motor->ApplyRotationForAI());
    EXPECT_FALSE(agent->updateRotation);
    // Changing the mode while blocked records the mode but must not hand rotation to the agent, or
    // the kinematic body would be turned.
    walker->SetMode(NavmeshWalkerMode::Navmesh);
    EXPECT_FALSE(agent->updateRotation);  // still blocked

    rigidbodyHelper->SetKinematic(false, moduleA);
    // Lifting the block applies the mode that holds now, Navmesh, and not the Free mode from
    // before it: the agent turns the body and the motor stays off.
    EXPECT_TRUE(agent->updateRotation);
    EXPECT_FALSE(motor->ApplyRotationForAI());
}

}  // namespace
