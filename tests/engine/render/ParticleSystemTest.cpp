#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Render.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public test_support::EngineTest {
protected:
    // A system that does not start by itself, 10 particles a second living 10 seconds.
    ParticleSystem* MakeSystem(GameObject* parent = nullptr) {
        GameObject* o = Make("effect", parent);
        o->SetActive(false);
        ParticleSystem* ps = o->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().startLifetime = 10.0f;
        ps->emission().rateOverTime = 10.0f;
        o->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToTheMaximum) {
    ParticleSystem* ps = MakeSystem();
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    Step(0.1f, 10);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->main().maxParticles = 15;
    Step(0.1f, 10);
    EXPECT_EQ(ps->particleCount(), 15);
    ps->emission().enabled = false;
    ps->Clear();
    Step(0.1f, 10);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, StopWithChildrenEndsEmissionBelowButLetsParticlesLive) {
    ParticleSystem* parent = MakeSystem();
    ParticleSystem* child = MakeSystem(parent->gameObject());
    ParticleSystem* grandchild = MakeSystem(child->gameObject());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());
    Step(0.1f, 5);

    parent->Stop(false);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isPlaying());

    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(grandchild->isEmitting());
    EXPECT_TRUE(parent->IsAlive());
    Step(0.1f, 5);
    EXPECT_EQ(grandchild->particleCount(), 5);

    child->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_EQ(grandchild->particleCount(), 0);
    EXPECT_EQ(parent->particleCount(), 5);
    parent->Clear();
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, PlayWithChildrenSkipsInactiveObjects) {
    ParticleSystem* parent = MakeSystem();
    ParticleSystem* child = MakeSystem(parent->gameObject());
    child->gameObject()->SetActive(false);
    parent->Play();
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    ParticleSystem* ps = MakeSystem();
    ps->Play();
    Step(0.1f, 3);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped());
    const float timeBefore = ps->time();
    Step(0.1f, 5);
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_FLOAT_EQ(ps->time(), timeBefore);
    ps->Play();
    Step(0.1f, 2);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsAfterItsLastParticle) {
    ParticleSystem* ps = MakeSystem();
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = 0.5f;
    ps->Play();
    Step(0.1f, 10);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);  // the last half second's
    Step(0.1f, 5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ParticlesFallByTheGravityModifier) {
    ParticleSystem* ps = MakeSystem();
    ps->shape().enabled = false;
    ps->main().startSpeed = 2.0f;
    ps->main().gravityModifier = 0.5f;
    ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
    ps->transform()->SetPosition({0, 10, 0});
    ps->Play();
    Step(0.1f);  // emitted at the end of this step, along forward
    ASSERT_EQ(ps->particleCount(), 1);
    Step(0.1f);
    const ParticleSystem::Particle& p = ps->particles().front();
    // One step: velocity (0, -0.4905, 2), then position += velocity x 0.1.
    EXPECT_NEAR(p.velocity.y, -0.4905f, 1e-5f);
    EXPECT_NEAR(p.position.y, 10.0f - 0.04905f, 1e-5f);
    EXPECT_NEAR(p.position.z, 0.2f, 1e-5f);
    EXPECT_NEAR(p.remainingLifetime, 9.9f, 1e-5f);
}

TEST_F(ParticleSystemTest, TheSameSeedReplaysTheSameParticles) {
    auto run = [this](std::uint32_t seed) {
        ParticleSystem* ps = MakeSystem();
        ps->SetRandomSeed(seed);
        ps->Play(false);
        Step(0.1f, 5);
        std::vector<Vector3> positions;
        for (const auto& p : ps->particles())
            positions.push_back(p.position);
        Object::DestroyImmediate(ps->gameObject());
        return positions;
    };
    const auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnEnableAndDisablingClears) {
    GameObject* o = Make("fire");
    ParticleSystem* ps = o->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    Step(0.5f);
    EXPECT_GT(ps->particleCount(), 0);
    o->SetActive(false);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
    o->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace

// A jet from the origin along +z at a wall 5 m away; the wall is the second of two boxes.
class ParticleCollisionTest : public ParticleSystemTest {
protected:
    ParticleCollisionTest() {
        Make("beside")->AddComponent<BoxCollider>()->SetCenter({20, 0, 5});
        wall = Make("wall");
        wall->transform()->SetPosition({0, 0, 5});
        wall->AddComponent<BoxCollider>()->SetSize({10, 10, 1});
        jet = MakeSystem();
        jet->shape().enabled = false;  // straight along the object's forward
        jet->main().startSpeed = 10.0f;
        jet->main().simulationSpace = ParticleSystemSimulationSpace::World;
    }
    GameObject* wall;
    ParticleSystem* jet;
};

TEST_F(ParticleCollisionTest, ParticlesBounceOffWhatTheyHitAndEachHitIsAnEventOfOneStep) {
    jet->collision().enabled = true;
    jet->collision().bounce = 0.5f;
    jet->Play();
    std::vector<ParticleSystem::CollisionEvent> events;
    int hits = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Step(0.05f);
        hits += jet->GetCollisionEvents(wall, events);
        for (const auto& e : events) {
            EXPECT_NEAR(e.intersection.z, 4.5f, 1e-3f);
            EXPECT_NEAR(e.normal.z, -1.0f, 1e-3f);
            EXPECT_GT(e.velocity.z, 9.0f);
        }
        EXPECT_EQ(jet->GetSafeCollisionEventSize(), static_cast<int>(events.size()));
        for (const auto& p : jet->particles())
            EXPECT_LT(p.position.z, 4.5f);  // none goes through
    }
    EXPECT_GE(hits, 10);
    EXPECT_EQ(jet->GetCollisionEvents(Make("elsewhere"), events), 0);
    // Back from the wall at half the speed it came with.
    bool back = false;
    for (const auto& p : jet->particles())
        back = back || std::abs(p.velocity.z + 5.0f) < 0.01f;
    EXPECT_TRUE(back);
}

TEST_F(ParticleCollisionTest, WithoutTheModuleParticlesPassThroughAndLayersLeftOutAreIgnored) {
    jet->Play();
    Step(0.05f, 20);
    EXPECT_EQ(jet->GetSafeCollisionEventSize(), 0);
    float farthest = 0;
    for (const auto& p : jet->particles())
        farthest = std::max(farthest, p.position.z);
    EXPECT_GT(farthest, 6.0f);

    jet->Clear();
    jet->collision().enabled = true;
    wall->SetLayer(3);
    jet->collision().collidesWith = LayerMask(~(1u << 3));
    Step(0.05f, 20);
    EXPECT_EQ(jet->GetSafeCollisionEventSize(), 0);
}
