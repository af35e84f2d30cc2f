// The wanted level's boss on the generated city: at five stars an enemy tank or mech comes near the player
// and attacks him; when it is destroyed another may come later.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/ai/enemies/MechAIController.h"
#include "game/ai/enemies/TankAIController.h"
#include "game/ai/spawners/AIVehicleSpawner.h"
#include "game/ai/spawners/TankSpawner.h"
#include "game/core/health/Health.h"
#include "game/core/services/Tags.h"
#include "game/player/exotic/BeamWeapon.h"
#include "game/player/status/CrimeManager.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/mech/MechJetpack.h"
#include "tests/game/content/CityGameScene.h"

using namespace engine;
using namespace game;

namespace {

class CityBossTest : public contenttest::CityGameScene {
protected:
    // The enemy tank or mech the wanted level sent.
    AIController* Boss() {
        for (AIController* boss : FindObjectsOfType<AIController>())
            if ((dynamic_cast<TankAIController*>(boss) || dynamic_cast<MechAIController*>(boss)) &&
                !boss->transform()->parent() && boss->gameObject()->activeInHierarchy())
                return boss;
        return nullptr;
    }
    // Frames of 0.1 s until a boss is there or the time is up.
    AIController* WaitForBoss(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            if (AIController* boss = Boss())
                return boss;
            Step(0.1f);
        }
        return Boss();
    }
};

TEST_F(CityBossTest, AtFiveStarsATankOrAMechComesAttacksAndAnotherFollowsWhenItIsDestroyed) {
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    auto* crime = ServiceLocator::Get<CrimeManager>();
    ASSERT_NE(crime, nullptr);
    auto* health = player->GetComponent<Health>();
    health->maxHealth = 100000.0f;  // he is to watch, not to die
    health->ResetHealth(1.0f);
    crime->SetCrime(100000.0f);
    Step(0.1f, 3);
    ASSERT_EQ(crime->StarCount(), 5);

    AIController* tank = WaitForBoss(90.0f);
    ASSERT_NE(tank, nullptr) << "a tank or a mech came";
    // Measured along the ground: a jetpack mech comes from the sky above that distance.
    Vector3 apart = tank->transform()->position() - player->transform()->position();
    apart.y = 0;
    const float arrivedAt = apart.magnitude();
    EXPECT_GT(arrivedAt, 20.0f) << "it comes from a distance";
    EXPECT_LT(arrivedAt, 50.0f);
    const float before = health->GetCurrentHealthNumeric();
    for (int i = 0; i < 300 && health->GetCurrentHealthNumeric() >= before; ++i)
        Step(0.1f);
    EXPECT_LT(health->GetCurrentHealthNumeric(), before) << "it attacks him";
    EXPECT_LT(Vector3::Distance(tank->transform()->position(), player->transform()->position()),
              dynamic_cast<IAIEntity*>(tank)->GetWeaponRange() + 5.0f);

    // Destroyed, it is gone; a new one may come after the wanted level's pause.
    Ref<GameObject> first = tank->gameObject();
    tank->GetComponent<Health>()->ApplyDamage(1e9f, 2, player);
    Step(0.1f, 30);
    EXPECT_FALSE(first && first->GetComponent<AIController>() && first->activeInHierarchy());
    AIController* second = WaitForBoss(120.0f);
    ASSERT_NE(second, nullptr) << "another one came";
    EXPECT_NE(second->gameObject(), first.get());
}

// The world's tank points: two of them, far from the player, hold a tank that stands there once he is
// within 250 m.
TEST_F(CityBossTest, TwoWorldPointsHoldATankThatStandsThereWhenThePlayerComesNear) {
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    GameObject* root = GameObject::Find("WorldTanks");
    ASSERT_NE(root, nullptr);
    auto* spawner = root->GetComponent<TankSpawner>();
    Step(0.1f, 60);
    EXPECT_EQ(spawner->ActivePointCount(), 2);
    TankSpawnPoint* active = nullptr;
    for (const auto& point : spawner->points)
        if (point->Activated())
            active = point.get();
    ASSERT_NE(active, nullptr);
    EXPECT_GT(active->GetPlayerDistance(), 200.0f) << "a point is taken far from the player";
    player->transform()->SetPosition(active->transform()->position() + Vector3(12, 0.2f, 12));
    Step(0.1f, 25);
    // The mini map marks the point the player came to.
    auto* miniMap = ServiceLocator::Get<MiniMap>();
    ASSERT_NE(miniMap, nullptr);
    int marked = 0;
    for (const auto& icon : miniMap->tankIcons) {
        const Vector3 at = icon->position(), point = active->transform()->position();
        if (icon->gameObject()->activeSelf() && at.x == point.x && at.z == point.z)
            ++marked;
    }
    EXPECT_EQ(marked, 1) << "a shown tank icon on the active point";
    ASSERT_NE(active->Tank(), nullptr);
    EXPECT_LT(Vector3::Distance(active->Tank()->transform()->position(), active->transform()->position()),
              3.0f);
}

// The mech spawner's jetpack mech: it comes 30 m above a street ahead of the player, falls and lands with
// its shock wave, and from within its beam's range burns him with the beam.
TEST_F(CityBossTest, AJetpackMechDropsFromTheSkyLandsAndBurnsThePlayerWithItsBeam) {
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    auto* health = player->GetComponent<Health>();
    health->maxHealth = 100000.0f;
    health->ResetHealth(1.0f);
    auto* spawner = ServiceLocator::Get<AIMechSpawner>();
    ASSERT_NE(spawner, nullptr);
    AIController* jetpackTemplate = nullptr;
    for (const auto& t : spawner->templates)
        if (t && t->GetComponentInChildren<MechJetpack>(true))
            jetpackTemplate = t.get();
    ASSERT_NE(jetpackTemplate, nullptr) << "the spawner sends jetpack mechs";
    Step(0.1f, 5);
    AIController* mech = spawner->Spawn(jetpackTemplate, Vector3::zero);
    ASSERT_NE(mech, nullptr);
    RaycastHit ground;
    ASSERT_TRUE(Physics::Raycast(mech->transform()->position(), Vector3::down, ground, 60.0f));
    EXPECT_GT(mech->transform()->position().y - ground.point().y, 25.0f) << "it comes from the sky";

    auto* agent = mech->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FALSE(agent->enabled()) << "it falls under physics";
    for (int i = 0; i < 150 && !agent->enabled(); ++i)
        Step(0.1f);
    ASSERT_TRUE(agent->enabled()) << "it landed and walks";
    EXPECT_LT(mech->transform()->position().y - ground.point().y, 1.0f);

    auto* beam = mech->GetComponentInChildren<BeamWeapon>();
    ASSERT_NE(beam, nullptr);
    const float before = health->GetCurrentHealthNumeric();
    bool beamed = false;
    for (int i = 0; i < 600 && health->GetCurrentHealthNumeric() >= before; ++i) {
        Step(0.05f);
        beamed = beamed || beam->IsActive();
    }
    EXPECT_TRUE(beamed) << "it fires its beam";
    EXPECT_LT(health->GetCurrentHealthNumeric(), before) << "the beam burns him";
    EXPECT_LT(Vector3::Distance(mech->transform()->position(), player->transform()->position()),
              beam->Range() + 5.0f);
}

}  // namespace
