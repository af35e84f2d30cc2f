/*
 * Builds small scenes of boxes, bodies and particle systems, runs them for a few frames and checks
 * what the effect scripts did to them. The fixture supplies two building blocks, a tagged body
 * with health and a trigger volume, and the tests place them by distance so that a body is plainly
 * inside or outside. Objects that a script is expected to destroy are held by Ref, which turns
 * false when its object is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/pools/HumanPooler.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/health/Health.h"
#include "game/core/services/Resetor.h"
#include "game/player/effects/DeadTrigger.h"
#include "game/player/effects/ParctileDirectionUp.h"
#include "game/player/effects/ParticlesOff.h"
#include "game/player/effects/exploze.h"
#include "game/player/effects/particleTriggerOn.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace effectstest {

class EffectScriptsTest : public coretest::GameTest {
protected:
    // A body with a box, health and a kinematic rigid body (so it trips triggers), made inactive first so
    // the caller can add components before it wakes.
    GameObject* MakeBody(const std::string& name, const std::string& tag, const Vector3& position) {
        GameObject* body = Make(name);
        body->SetTag(tag);
        body->transform()->SetPosition(position);
        body->AddComponent<BoxCollider>();
        body->AddComponent<Rigidbody>()->SetIsKinematic(true);
        body->AddComponent<game::Health>();
        return body;
    }

    // The box is 4 units a side and so reaches 2 from its centre: a body at 0.5 is well inside,
    // one at 10 is well outside.
    GameObject* MakeTrigger(const Vector3& position) {
        GameObject* volume = Make("Volume");
        volume->transform()->SetPosition(position);
        auto* box = volume->AddComponent<BoxCollider>();
        box->SetSize({4, 4, 4});
        box->SetIsTrigger(true);
        return volume;
    }
};

TEST_F(EffectScriptsTest, ADeadlyVolumeKillsPeopleAndRemovesOthersOnlyWhenAsked) {
    // Both settings run in the same scene, so a round has to clear what it made, or the old volume
    // would act on the new bodies.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "keep");
        GameObject* volume = MakeTrigger({0, 0, 0});
        volume->AddComponent<game::DeadTrigger>()->destroy = destroy;
        GameObject* enemy = MakeBody("Enemy", game::Tags::Enemy, {0, 0, 0});
        GameObject* player = MakeBody("Player", game::Tags::Player, {0.5f, 0, 0});
        Ref<GameObject> crate = MakeBody("Crate", "Untagged", {-0.5f, 0, 0});
        Step(0.02f, 3);
        EXPECT_TRUE(enemy->GetComponent<game::Health>()->Dead());
        EXPECT_TRUE(player->GetComponent<game::Health>()->Dead());
        // The crate has neither the enemy nor the player tag. With destroy off it must stay and
        // not be dead; with destroy on the handle must have become false. The people die either
        // way.
        EXPECT_EQ(static_cast<bool>(crate), !destroy);
        if (crate) {
            EXPECT_FALSE(crate->GetComponent<game::Health>()->Dead());
        }
        for (GameObject* o : {volume, enemy, player, crate.get()})
            if (IsAlive(o))
                Object::DestroyImmediate(o);
        Step(0.02f);
    }
}

TEST_F(EffectScriptsTest, ParticlesFollowThePlayerInAndOutOfTheirVolume) {
    GameObject* volume = MakeTrigger({0, 0, 0});
    volume->AddComponent<game::particleTriggerOn>();
    auto* sparks = Make("Sparks", volume)->AddComponent<ParticleSystem>();
    // Stopped first, so that playing later can be put down to the player's entry.
    sparks->Stop();
    GameObject* player = MakeBody("Player", game::Tags::Player, {10, 0, 0});
    Step(0.02f, 2);
    EXPECT_FALSE(sparks->isPlaying());
    player->transform()->SetPosition({0, 0, 0});
    Step(0.02f, 2);
    EXPECT_TRUE(sparks->isPlaying());
    player->transform()->SetPosition({10, 0, 0});
    Step(0.02f, 2);
    EXPECT_FALSE(sparks->isEmitting());
}

TEST_F(EffectScriptsTest, TimedAndUprightEffects) {
    GameObject* effect = Make("Effect");
    auto* own = effect->AddComponent<ParticleSystem>();
    auto* child = Make("Smoke", effect)->AddComponent<ParticleSystem>();
    effect->AddComponent<game::ParticlesOff>()->time = 1.0f;
    GameObject* flame = Make("Flame", effect);
    flame->AddComponent<game::ParctileDirectionUp>();
    effect->transform()->SetEulerAngles({0, 90, 30});
    // Three frames of 0.25 s reach 0.75 s, short of the time of 1.0; two more reach 1.25 s, past
    // it. The object's own system and its child's must both stop.
    Step(0.25f, 3);
    EXPECT_TRUE(own->isEmitting());
    EXPECT_TRUE(child->isEmitting());
    EXPECT_LT(Vector3::Distance(flame->transform()->eulerAngles(), Vector3::zero), 1e-3f)
        << "the flame stays upright under a turned parent";
    Step(0.25f, 2);
    EXPECT_FALSE(own->isEmitting());
    EXPECT_FALSE(child->isEmitting());
}

// exploze kills people and vehicles around it; those that belong to the pools go back to them instead of
// leaving dead or destroyed entries behind.
TEST_F(EffectScriptsTest, ABlastKillsPeopleAndVehiclesAndReturnsPooledPeopleToTheirPool) {
    runtime.BeginConstruction();
    GameObject* pool = Make("CivilPool");
    auto* civil = pool->AddComponent<game::HumanPooler>();
    GameObject* pooled = Make("Casual 1", pool);
    pooled->AddComponent<BoxCollider>();
    pooled->AddComponent<game::Resetor>();
    pooled->AddComponent<game::Health>();
    pooled->AddComponent<game::DestroyGameObject>()->human = true;
    auto* enemies = Make("EnemyPooler")->AddComponent<game::EnemyPooler>();
    enemies->civilPooler = civil;
    runtime.EndConstruction();
    game::Resetor* human = enemies->Pop(game::EnemyType::Civil);
    ASSERT_EQ(human->gameObject(), pooled);
    pooled->transform()->SetPosition({1, 0, 0});
    // Handles: a destroyed object's memory may be reused.
    Ref<GameObject> rebel = MakeBody("Rebel", game::Tags::Enemy, {0, 0, 1});
    Ref<GameObject> car = MakeBody("Car", game::Tags::Vehicle, {-2, 0, 0});
    GameObject* tessel = MakeBody("Tessel", game::Tags::Vehicle, {0, 0, -1});
    GameObject* crate = MakeBody("Crate", "Untagged", {2, 0, 2});
    // MakeBody gives a kinematic body, which forces do not move; the speed check at the end needs
    // a dynamic one.
    crate->GetComponent<Rigidbody>()->SetIsKinematic(false);
    Step(0.02f);

    GameObject* blast = Make("Blast");
    // Inactive while power is set, so the script wakes with 500 and not with its default.
    blast->SetActive(false);
    blast->AddComponent<game::exploze>()->power = 500.0f;
    blast->SetActive(true);
    Step(0.02f, 2);

    EXPECT_TRUE(pooled->GetComponent<game::Health>()->Dead());
    EXPECT_TRUE(IsAlive(pooled)) << "back in the pool, not destroyed";
    // The pool had this one person, so getting him from a second Pop shows that his return made
    // him available again.
    EXPECT_EQ(enemies->Pop(game::EnemyType::Civil), human) << "he rests in the pool again";
    EXPECT_FALSE(rebel);
    EXPECT_FALSE(car);
    // Tessel is built like the car, with the same Vehicle tag and health, and stands nearer to the
    // blast (1 unit against 2), so neither tag nor distance explains why it is spared.
    EXPECT_TRUE(IsAlive(tessel)) << "the one object the blast never touches";
    EXPECT_FALSE(tessel->GetComponent<game::Health>()->Dead());
    EXPECT_GT(crate->GetComponent<Rigidbody>()->velocity().magnitude(), 0.5f) << "bodies are blown away";
}

}  // namespace effectstest
