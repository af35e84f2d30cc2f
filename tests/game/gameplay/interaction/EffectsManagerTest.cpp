#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/interaction/EffectsManager.h"
#include "game/gameplay/interaction/GameplayEffect.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::EffectsManager;
using game::GameplayEffect;

namespace gameplaytest {

// A manager under a "World" object and two marker templates under an inactive holder, as template
// assets are. A marker has particles on its object and on a child; a switched-off child's particles are
// not the marker's.
class EffectsManagerTest : public coretest::GameTest {
protected:
    EffectsManagerTest() {
        world = Make("World");
        manager = Make("Effects", world)->AddComponent<EffectsManager>();
        GameObject* holder = Make("Templates");
        holder->SetActive(false);
        arrow = MakeTemplate("Arrow", holder);
        mark = MakeTemplate("Mark", holder);
    }

    GameplayEffect* MakeTemplate(const std::string& name, GameObject* holder) {
        GameObject* o = Make(name, holder);
        o->AddComponent<ParticleSystem>()->main().loop = true;
        Make("Sparks", o)->AddComponent<ParticleSystem>();
        GameObject* off = Make("Off", o);
        off->AddComponent<ParticleSystem>();
        off->SetActive(false);
        return o->AddComponent<GameplayEffect>();
    }

    static int Playing(const GameplayEffect* effect) {
        int n = 0;
        for (const ParticleSystem* p : effect->GetComponentsInChildren<ParticleSystem>(true))
            n += p->isPlaying() ? 1 : 0;
        return n;
    }

    GameObject* world = nullptr;
    EffectsManager* manager = nullptr;
    GameplayEffect* arrow = nullptr;
    GameplayEffect* mark = nullptr;
};

TEST_F(EffectsManagerTest, MarkersAreMadeHiddenPerTemplateAndTheLastReturnedIsReusedFirst) {
    GameplayEffect* a = manager->GetEffect(arrow);
    GameplayEffect* b = manager->GetEffect(arrow);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a, arrow);
    for (GameplayEffect* e : {a, b}) {
        EXPECT_EQ(e->transform()->parent(), world->transform());
        EXPECT_FALSE(e->gameObject()->activeSelf());
    }
    ASSERT_EQ(manager->Caches().size(), 1u);
    EXPECT_EQ(manager->Caches()[0]->Used.size(), 2u);

    GameplayEffect* m = manager->GetEffect(mark);  // another template: its own cache, made now
    ASSERT_EQ(manager->Caches().size(), 2u);
    EXPECT_EQ(manager->Caches()[1]->Prefab.get(), mark);
    EXPECT_NE(m, a);

    a->Activate({1, 2, 3});
    b->Activate({4, 5, 6});
    a->Deactivate();
    b->Deactivate();
    EXPECT_TRUE(manager->Caches()[0]->Used.empty());
    EXPECT_EQ(manager->Caches()[0]->Cache.size(), 2u);
    EXPECT_EQ(manager->GetEffect(arrow), b);  // given back most recently
    EXPECT_EQ(manager->GetEffect(arrow), a);
    EXPECT_NE(manager->GetEffect(arrow), a);  // the cache is empty again: a third marker
    EXPECT_EQ(manager->Caches()[0]->Used.size(), 3u);
}

TEST_F(EffectsManagerTest, AnAttachedMarkerFollowsItsObjectAndComesBackHiddenUnderTheCacheParent) {
    GameObject* npc = Make("Npc");
    npc->transform()->SetPosition({10, 0, 0});
    GameplayEffect* e = manager->GetEffect(mark);
    e->Activate({10, 2, 0}, npc->transform());
    EXPECT_TRUE(e->gameObject()->activeInHierarchy());
    EXPECT_EQ(Playing(e), 2);  // the switched-off child's system is not the marker's
    npc->transform()->SetPosition({20, 0, 5});
    EXPECT_EQ(e->transform()->position(), Vector3(20, 2, 5));

    e->Deactivate();
    EXPECT_EQ(e->transform()->parent(), world->transform());
    EXPECT_EQ(e->transform()->position(), Vector3(20, 2, 5));  // the world placement stays
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_EQ(Playing(e), 0);
    npc->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(e->transform()->position(), Vector3(20, 2, 5));

    // Reused, it plays again where it is put, without a parent override staying under the cache's.
    EXPECT_EQ(manager->GetEffect(mark), e);
    e->Activate({1, 1, 1});
    EXPECT_EQ(e->transform()->parent(), world->transform());
    EXPECT_EQ(e->transform()->position(), Vector3(1, 1, 1));
    EXPECT_EQ(Playing(e), 2);
}

TEST_F(EffectsManagerTest, AMarkerIsNeverHandedOutTwice) {
    GameplayEffect* e = manager->GetEffect(arrow);
    e->Activate({0, 0, 0});
    e->Deactivate();
    e->Deactivate();  // a second return is ignored
    EXPECT_EQ(manager->Caches()[0]->Cache.size(), 1u);
    EXPECT_EQ(manager->GetEffect(arrow), e);
    EXPECT_NE(manager->GetEffect(arrow), e);

    // A marker destroyed with the object it was attached to is dropped, not handed out again.
    GameplayEffect* attached = manager->GetEffect(arrow);
    GameObject* npc = Make("Npc");
    attached->Activate({0, 0, 0}, npc->transform());
    Object::Destroy(npc);
    Step();
    GameplayEffect* next = manager->GetEffect(arrow);
    ASSERT_TRUE(IsAlive(next));
    EXPECT_EQ(manager->Caches()[0]->Used.size(), 3u);
}

TEST_F(EffectsManagerTest, AMissingTemplateIsLoggedAndGivesNothing) {
    EXPECT_EQ(manager->GetEffect(nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "EffectsManager: no effect template was given."));
    EXPECT_TRUE(manager->Caches().empty());
}

}  // namespace gameplaytest
