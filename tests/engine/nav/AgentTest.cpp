#include <gtest/gtest.h>

#include <limits>

#include "engine/nav/NavMeshAgent.h"
#include "tests/engine/nav/NavTest.h"

using namespace engine;

namespace {

class AgentTest : public test_support::NavTest {
protected:
    NavMeshAgent* MakeAgent(const Vector3& at) {
        GameObject* o = Make("agent");
        o->transform()->SetPosition(at);
        return o->AddComponent<NavMeshAgent>();
    }
    // Steps until the agent arrives (or the time runs out); returns the seconds it took.
    float WalkUntilArrived(NavMeshAgent* agent, float limit = 20.0f) {
        float t = 0.0f;
        for (; t < limit; t += 0.02f) {
            Step(0.02f);
            if (!agent->pathPending() && agent->hasPath() && agent->velocity() == Vector3::zero &&
                agent->remainingDistance() <= agent->stoppingDistance + 0.001f)
                break;
        }
        return t;
    }
};

TEST_F(AgentTest, ReachesItsDestinationReportsNoDistanceLeftAndStops) {
    Bake({Floor(0, 30, 0, 10)});
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({20, 0, 5}));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());

    Step(0.02f);
    EXPECT_FALSE(agent->pathPending());
    ASSERT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // Desired velocity is the full speed along the path from the first tick; velocity builds up.
    EXPECT_NEAR(agent->desiredVelocity().magnitude(), agent->speed, 1e-3f);
    EXPECT_GT(agent->desiredVelocity().x, 0.0f);
    EXPECT_NEAR(agent->velocity().magnitude(), agent->acceleration * 0.02f, 1e-3f);
    EXPECT_NEAR(agent->remainingDistance(), 18.0f, 0.05f);

    float seconds = WalkUntilArrived(agent);
    EXPECT_LT(seconds, 8.0f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    EXPECT_EQ(agent->desiredVelocity(), Vector3::zero);
    EXPECT_TRUE(agent->hasPath());
    Vector3 p = agent->transform()->position();
    EXPECT_NEAR(p.x, 20.0f, 0.01f);
    EXPECT_NEAR(p.z, 5.0f, 0.01f);
    EXPECT_NEAR(p.y, 0.0f, 0.25f);
    // It stays put.
    Step(0.02f, 10);
    EXPECT_EQ(agent->transform()->position(), p);
    // It faced where it walked.
    EXPECT_GT(agent->transform()->forward().x, 0.99f);
}

TEST_F(AgentTest, StoppingDistanceAndBraking) {
    Bake({Floor(0, 30, 0, 10)});
    struct Case {
        float stoppingDistance;
        bool autoBraking;
    } cases[] = {{2.0f, true}, {0.0f, false}, {2.0f, false}};
    for (const Case& c : cases) {
        NavMeshAgent* agent = MakeAgent({2, 0, 5});
        agent->stoppingDistance = c.stoppingDistance;
        agent->autoBraking = c.autoBraking;
        agent->SetDestination({20, 0, 5});
        Step(0.02f);
        float before = 0.0f;
        float t = 0.0f;
        for (; t < 20.0f && agent->velocity() != Vector3::zero; t += 0.02f) {
            before = agent->velocity().magnitude();
            Step(0.02f);
        }
        EXPECT_NEAR(agent->transform()->position().x, 20.0f - c.stoppingDistance, 0.01f)
            << c.stoppingDistance;
        EXPECT_NEAR(agent->remainingDistance(), c.stoppingDistance, 0.01f);
        // Braking comes down gently; without it the agent halts from full speed.
        if (c.autoBraking) {
            EXPECT_LT(before, 1.0f);
        } else {
            EXPECT_NEAR(before, agent->speed, 1e-3f);
        }
        Object::DestroyImmediate(agent->gameObject());
    }
}

TEST_F(AgentTest, WalksAroundAWallWithoutEnteringIt) {
    Bake({Floor(0, 20, 0, 20), Box({10, 1, 7.5f}, {1, 2, 15}, 1)});
    NavMeshAgent* agent = MakeAgent({5, 0, 5});
    agent->speed = 6.0f;
    agent->acceleration = 20.0f;
    agent->SetDestination({15, 0, 5});
    for (int i = 0; i < 600 && agent->remainingDistance() > 0.0f; ++i) {
        Step(0.02f);
        Vector3 p = agent->transform()->position();
        ASSERT_FALSE(p.x > 9.5f && p.x < 10.5f && p.z < 15.0f) << "inside the wall at " << p.x << ", " << p.z;
    }
    EXPECT_NEAR(agent->transform()->position().x, 15.0f, 0.01f);
}

TEST_F(AgentTest, StoppedAgentsKeepTheirPathAndResume) {
    Bake({Floor(0, 30, 0, 10)});
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    agent->SetDestination({25, 0, 5});
    Step(0.02f, 50);
    agent->SetIsStopped(true);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_EQ(agent->desiredVelocity(), Vector3::zero);
    Step(0.02f, 50);  // 3.5 m/s comes down at 8 m/s² within half a second
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    Vector3 held = agent->transform()->position();
    Step(0.02f, 20);
    EXPECT_EQ(agent->transform()->position(), held);
    EXPECT_TRUE(agent->hasPath());
    agent->SetIsStopped(false);
    WalkUntilArrived(agent);
    EXPECT_NEAR(agent->transform()->position().x, 25.0f, 0.01f);
}

TEST_F(AgentTest, WarpMovesTheAgentAtOnce) {
    Bake({Floor(0, 30, 0, 10)});
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    agent->SetDestination({25, 0, 5});
    Step(0.02f, 10);
    ASSERT_TRUE(agent->Warp({12, 0.5f, 8}));
    Vector3 p = agent->transform()->position();
    EXPECT_NEAR(p.x, 12.0f, 1e-4f);
    EXPECT_NEAR(p.z, 8.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.0f, 0.25f);  // onto the surface
    EXPECT_EQ(agent->nextPosition(), p);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    Step(0.02f, 5);
    EXPECT_EQ(agent->transform()->position(), p);
    // Far from the mesh nothing changes.
    EXPECT_FALSE(agent->Warp({12, 0, 40}));
    EXPECT_EQ(agent->transform()->position(), p);
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(AgentTest, WithUpdatePositionOffTheBodyStaysWhereTheOwnerPutsIt) {
    Bake({Floor(0, 30, 0, 10)});
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    agent->SetUpdatePosition(false);
    agent->updateRotation = false;
    Transform* body = agent->transform();
    const Vector3 start = body->position();  // placed on the mesh surface when enabled
    agent->SetDestination({25, 0, 5});
    Step(0.02f, 50);
    EXPECT_EQ(body->position(), start);
    EXPECT_GT(agent->nextPosition().x, 4.0f);  // the simulation walks on
    EXPECT_GT(agent->desiredVelocity().x, 3.0f);

    // The owner moves the body by its own means and writes the position back.
    body->SetPosition({6, 0, 6});
    agent->SetNextPosition(body->position());
    EXPECT_NEAR(agent->nextPosition().x, 6.0f, 1e-4f);
    EXPECT_NEAR(agent->nextPosition().z, 6.0f, 1e-4f);
    Step(0.02f, 10);
    EXPECT_EQ(body->position(), Vector3(6, 0, 6));
    EXPECT_NEAR(agent->remainingDistance(), Vector3::Distance(agent->nextPosition(), {25, 0, 5}), 0.05f);

    // Switched back on, the body jumps to the simulated position and follows it.
    agent->SetUpdatePosition(true);
    EXPECT_NEAR(body->position().x, agent->nextPosition().x, 1e-4f);
    Step(0.02f);
    EXPECT_NEAR(body->position().x, agent->nextPosition().x, 1e-4f);
}

// Moves its body by the agent's desired velocity each frame, as a character motor fed by a walker does,
// and stops when the agent reports it is within its stopping distance.
class BodyDriver : public MonoBehaviour {
public:
    Ref<NavMeshAgent> agent;
    bool arrived = false;
    void Update() override {
        if (arrived)
            return;
        if (agent->hasPath())
            agent->SetNextPosition(transform()->position());
        Vector3 move = agent->desiredVelocity();
        move.y = 0;
        transform()->SetPosition(transform()->position() + move * Time::deltaTime());
        if (agent->hasPath() && !agent->pathPending() &&
            agent->remainingDistance() <= agent->stoppingDistance) {
            agent->SetIsStopped(true);
            arrived = true;
        }
    }
};

TEST_F(AgentTest, AnOwnerMovingTheBodyByTheDesiredVelocityArrives) {
    Bake({Floor(0, 20, 0, 20), Box({10, 1, 7.5f}, {1, 2, 15}, 1)});
    NavMeshAgent* agent = MakeAgent({5, 0, 5});
    agent->SetUpdatePosition(false);
    agent->stoppingDistance = 0.5f;
    auto* driver = agent->gameObject()->AddComponent<BodyDriver>();
    driver->agent = agent;
    agent->SetDestination({15, 0, 5});
    for (int i = 0; i < 1000 && !driver->arrived; ++i) {
        Step(1.0f / 60.0f);
        Vector3 p = agent->transform()->position();
        ASSERT_FALSE(p.x > 9.4f && p.x < 10.6f && p.z < 15.0f) << "inside the wall at " << p.x << ", " << p.z;
    }
    ASSERT_TRUE(driver->arrived);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), {15, 0, 5}), 0.7f);
}

TEST_F(AgentTest, ManyRequestsAtOnceArePlannedOverSeveralTicksInTheOrderAsked) {
    // A floor with walls to weave through, so that each path searches many polygons.
    std::vector<NavMeshBuildSource> sources{Floor(0, 120, 0, 60)};
    for (int i = 1; i < 12; ++i)
        sources.push_back(Box({i * 10.0f, 1.5f, i % 2 ? 22.0f : 38.0f}, {1, 3, 44}, 1));
    Bake(sources);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 150; ++i)
        agents.push_back(MakeAgent({2.0f, 0, 2.0f + 0.35f * i}));
    Step(0.02f);
    for (NavMeshAgent* agent : agents)
        ASSERT_TRUE(agent->SetDestination({117, 0, 58}));
    Step(0.02f);
    int planned = 0;
    while (planned < static_cast<int>(agents.size()) && agents[static_cast<size_t>(planned)]->hasPath())
        ++planned;
    // Some are planned at the next tick, in the order asked; the others wait with a pending path.
    EXPECT_GT(planned, 0);
    EXPECT_LT(planned, static_cast<int>(agents.size()));
    for (size_t i = static_cast<size_t>(planned); i < agents.size(); ++i) {
        EXPECT_TRUE(agents[i]->pathPending()) << i;
        EXPECT_FALSE(agents[i]->hasPath()) << i;
        EXPECT_EQ(agents[i]->remainingDistance(), std::numeric_limits<float>::infinity());
    }
    int ticks = 1;
    for (; ticks < 200 && agents.back()->pathPending(); ++ticks)
        Step(0.02f);
    EXPECT_GT(ticks, 2);
    for (NavMeshAgent* agent : agents) {
        EXPECT_FALSE(agent->pathPending());
        EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    }
}

TEST_F(AgentTest, CodeMovingTheObjectMovesTheAgent) {
    Bake({Floor(0, 30, 0, 10)});
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    agent->SetDestination({25, 0, 5});
    Step(0.02f, 5);
    agent->transform()->SetPosition({10, 0, 2});
    Step(0.02f);
    EXPECT_NEAR(agent->nextPosition().x, 10.0f, 0.2f);
    EXPECT_NEAR(agent->nextPosition().z, 2.0f, 0.2f);
    EXPECT_TRUE(agent->hasPath());
    WalkUntilArrived(agent);
    EXPECT_NEAR(agent->transform()->position().x, 25.0f, 0.01f);
}

TEST_F(AgentTest, OffTheMeshCallsAreRefusedUntilAMeshIsThere) {
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({20, 0, 5}));
    EXPECT_TRUE(log.Contains(
        LogType::Error,
        "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh."));
    Step(0.02f);
    Bake({Floor(0, 30, 0, 10)});
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({20, 0, 5}));
    // A disabled agent leaves the mesh and forgets its path.
    Step(0.02f);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(AgentTest, SetPathFollowsAComputedPathAtOnce) {
    Bake({Floor(0, 30, 0, 10), Floor(40, 50, 0, 10)});
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    NavMeshPath path;
    ASSERT_TRUE(agent->CalculatePath({20, 0, 8}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(agent->hasPath());  // calculating does not give the agent the path
    ASSERT_TRUE(agent->SetPath(path));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_GT(agent->desiredVelocity().magnitude(), 0.0f);
    WalkUntilArrived(agent);
    EXPECT_NEAR(agent->transform()->position().z, 8.0f, 0.01f);

    ASSERT_TRUE(agent->CalculatePath({45, 0, 5}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    path.ClearCorners();
    EXPECT_FALSE(agent->SetPath(path));
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(AgentTest, EachAgentHasItsOwnAreaCosts) {
    Bake({Floor(0, 20, 0, 20), Volume({7.5f, 0, 10}, {15, 2, 2}, 3)});
    NavMeshAgent* a = MakeAgent({5, 0, 5});
    NavMeshAgent* b = MakeAgent({5, 0, 5});
    b->SetAreaCost(3, 100.0f);
    EXPECT_FLOAT_EQ(a->GetAreaCost(3), 1.0f);
    EXPECT_FLOAT_EQ(b->GetAreaCost(3), 100.0f);
    NavMeshPath pa, pb;
    ASSERT_TRUE(a->CalculatePath({5, 0, 15}, pa));
    ASSERT_TRUE(b->CalculatePath({5, 0, 15}, pb));
    EXPECT_EQ(pa.corners().size(), 2u);
    EXPECT_GT(pb.corners().size(), 2u);
    // The project's cost replaces every agent's own.
    NavMesh::SetAreaCost(3, 2.0f);
    EXPECT_FLOAT_EQ(b->GetAreaCost(3), 2.0f);
    // An agent that may not walk the strip at all gets only part of the way.
    b->areaMask = ~(1 << 3);
    Bake({Floor(0, 20, 0, 20), Volume({10, 0, 10}, {20, 2, 2}, 3)});
    b->SetDestination({5, 0, 15});
    Step(0.02f);
    EXPECT_EQ(b->pathStatus(), NavMeshPathStatus::PathPartial);
}

TEST_F(AgentTest, AgentsTickAtTheFixedRateWhateverTheFrameRate) {
    Bake({Floor(0, 30, 0, 10)});
    std::vector<Vector3> ends;
    for (float frame : {0.01f, 0.02f, 0.05f}) {
        Runtime r;
        Bake({Floor(0, 30, 0, 10)});
        GameObject* o = GameObject::Create("agent");
        o->transform()->SetPosition({2, 0, 5});
        auto* agent = o->AddComponent<NavMeshAgent>();
        agent->SetDestination({25, 0, 5});
        for (int i = 0; i < static_cast<int>(2.0f / frame + 0.5f); ++i)
            r.Step(frame);
        ends.push_back(o->transform()->position());
        runtime.MakeCurrent();
    }
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_EQ(ends[1], ends[2]);
}

TEST_F(AgentTest, AnAgentKeptAcrossASceneLoadWalksOn) {
    auto data = NavMeshBuilder::BuildNavMeshData({}, {Floor(0, 30, 0, 10)});
    ASSERT_TRUE(NavMesh::AddNavMeshData(data, &runtime.persistentScene()));
    NavMeshAgent* agent = MakeAgent({2, 0, 5});
    Object::DontDestroyOnLoad(agent->gameObject());
    agent->SetDestination({20, 0, 5});
    runtime.ReplaceActiveScene("Next", 1);
    WalkUntilArrived(agent);
    EXPECT_NEAR(agent->transform()->position().x, 20.0f, 0.01f);
}

}  // namespace
