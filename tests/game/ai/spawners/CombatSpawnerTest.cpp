#include <gtest/gtest.h>

#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/ai/framework/AIController.h"
#include "game/ai/spawners/AIVehicleSpawner.h"
#include "game/core/services/Layers.h"
#include "game/vehicles/mech/MechJetpack.h"
#include "tests/game/ai/WalkerScene.h"

using namespace engine;

namespace aitest {

// A combat vehicle stand-in: an AI body that counts its lifecycle calls.
class FakeBoss : public game::AIController {
public:
    int spawns = 0;
    Vector3 spawnedAt;

protected:
    void OnSpawn(const Vector3& position) override {
        ++spawns;
        spawnedAt = position;
        transform()->SetPosition(position);
    }
};

// The tank spawner over the baked 60 x 60 m floor, the player at the origin and the camera looking north.
class CombatSpawnerTest : public WalkerScene {
protected:
    CombatSpawnerTest() {
        BakeFloor();
        CreatePlayer();
        GameObject* holder = Make("Templates");
        holder->SetActive(false);
        for (const char* name : {"Tank A", "Tank B"})
            bosses.push_back(Make(name, holder)->AddComponent<FakeBoss>());
        GameObject* o = Make("Spawners");
        o->SetActive(false);
        spawner = o->AddComponent<game::AITankSpawner>();
        spawner->Config.MinSpawnDistance = 15.0f;
        spawner->Config.MaxSpawnDistance = 25.0f;
        o->SetActive(true);
        spawner->Spawned.Add(this, &CombatSpawnerTest::OnSpawned);
        spawner->Despawned.Add(this, &CombatSpawnerTest::OnDespawned);
        Step(0.02f);
    }
    // The fixture is no engine object: it stops listening before the scene is torn down.
    ~CombatSpawnerTest() override {
        spawner->Spawned.Remove(this, &CombatSpawnerTest::OnSpawned);
        spawner->Despawned.Remove(this, &CombatSpawnerTest::OnDespawned);
    }
    void OnSpawned() { ++spawned; }
    void OnDespawned() { ++despawned; }

    std::vector<FakeBoss*> bosses;
    game::AITankSpawner* spawner = nullptr;
    int spawned = 0;
    int despawned = 0;
};

TEST_F(CombatSpawnerTest, AVehicleComesOnTheMeshWithinTheRangeAheadFacingThePlayer) {
    spawner->templates = {bosses[0]};
    game::AIController* boss = spawner->SpawnRandomAI();
    ASSERT_NE(boss, nullptr);
    auto* fake = static_cast<FakeBoss*>(boss);
    EXPECT_EQ(fake->spawns, 1);
    const Vector3 at = boss->transform()->position();
    const Vector3 player = model()->GameObject()->transform()->position();
    const float distance = Vector3::Distance(Vector3(at.x, 0, at.z), Vector3(player.x, 0, player.z));
    EXPECT_GE(distance, 14.5f);
    EXPECT_LE(distance, 25.5f);
    EXPECT_GT(at.z, player.z) << "where the camera looks";
    Vector3 toPlayer = player - at;
    toPlayer.y = 0;
    EXPECT_GT(Vector3::Dot(boss->transform()->forward(), toPlayer.normalized()), 0.99f);
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(spawner->SpawnedAICount(), 1);
}

TEST_F(CombatSpawnerTest, EveryTemplateComesOncePerCycle) {
    spawner->templates = {bosses[0], bosses[1]};
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<std::string> names;
        for (int i = 0; i < 2; ++i) {
            game::AIController* boss = spawner->SpawnAI(nullptr, {});
            EXPECT_EQ(boss, nullptr) << "no template, nothing";
            boss = spawner->SpawnRandomAI();
            ASSERT_NE(boss, nullptr);
            names.insert(boss->gameObject()->name());
            Object::DestroyImmediate(boss->gameObject());
        }
        EXPECT_EQ(names.size(), 2u) << "cycle " << cycle;
    }
}

TEST_F(CombatSpawnerTest, AnExplicitPositionIsTakenAsItIs) {
    game::AIController* boss = spawner->Spawn(bosses[0], {100, 5, 100});
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(static_cast<FakeBoss*>(boss)->spawnedAt, Vector3(100, 5, 100));
}

// The object of a destroyed vehicle still exists inside its own destroy callback: that is when the
// spawner hears of it. Each vehicle gone is reported exactly once, also when several go in one frame.
TEST_F(CombatSpawnerTest, EachDestroyedVehicleIsReportedOnce) {
    spawner->templates = {bosses[0], bosses[1]};
    game::AIController* first = spawner->SpawnRandomAI();
    game::AIController* second = spawner->Spawn(bosses[0], {5, 0, 20});
    ASSERT_TRUE(first && second);
    Object::Destroy(first->gameObject());
    Step(0.02f);
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(spawner->SpawnedAICount(), 1);
    spawner->Spawn(bosses[1], {-5, 0, 20});
    spawner->DespawnAll();
    Step(0.02f, 2);
    EXPECT_EQ(despawned, 3);
    EXPECT_EQ(spawner->SpawnedAICount(), 0);
}

// A vehicle that went without its report (its destroy event dropped) is still reported once, when the
// next one goes, so the wanted level does not wait for it for ever.
TEST_F(CombatSpawnerTest, AVehicleGoneUnreportedIsReportedWithTheNextOne) {
    game::AIController* silent = spawner->Spawn(bosses[0], {5, 0, 20});
    game::AIController* next = spawner->Spawn(bosses[1], {-5, 0, 20});
    silent->ControllerDestroy.Clear();
    Object::Destroy(silent->gameObject());
    Step(0.02f);
    EXPECT_EQ(despawned, 0);
    Object::Destroy(next->gameObject());
    Step(0.02f);
    EXPECT_EQ(despawned, 2);
    EXPECT_EQ(spawner->SpawnedAICount(), 0);
}

// The mech spawner over solid ground: a walking mech stands on the mesh point, a jetpack mech comes 30 m
// above it; under a roof that covers the whole ring no jetpack mech is placed, a walking one still is.
TEST_F(CombatSpawnerTest, AJetpackMechComesHighOverGroundItCanLandOnAndNeverOverARoof) {
    GameObject* ground = Make("Ground");
    ground->SetLayer(game::Layers::Ground);
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->SetSize({60, 1, 60});
    floor->SetCenter({0, -0.5f, 0});
    GameObject* holder = bosses[0]->transform()->parent()->gameObject();
    auto* walking = Make("Walking mech", holder)->AddComponent<FakeBoss>();
    GameObject* jetObject = Make("Jetpack mech", holder);
    auto* jetpack = jetObject->AddComponent<FakeBoss>();
    jetObject->AddComponent<game::MechJetpack>();
    GameObject* o = Make("Mech spawner");
    o->SetActive(false);
    auto* mechs = o->AddComponent<game::AIMechSpawner>();
    mechs->Config.MinSpawnDistance = 15.0f;
    mechs->Config.MaxSpawnDistance = 25.0f;
    o->SetActive(true);
    Step(0.02f);

    game::AIController* walker = mechs->Spawn(walking, {});
    game::AIController* flyer = mechs->Spawn(jetpack, {});
    ASSERT_TRUE(walker && flyer);
    EXPECT_NEAR(walker->transform()->position().y, 0.0f, 0.5f);
    EXPECT_NEAR(flyer->transform()->position().y, mechs->AirborneOffset, 0.5f);

    GameObject* roof = Make("Roof");
    roof->SetLayer(game::Layers::Climbable);
    auto* slab = roof->AddComponent<BoxCollider>();
    slab->SetSize({60, 1, 60});
    slab->SetCenter({0, 12, 0});
    Step(0.02f);
    EXPECT_EQ(mechs->Spawn(jetpack, {}), nullptr) << "it would land on the roof";
    EXPECT_NE(mechs->Spawn(walking, {}), nullptr);
}

}  // namespace aitest
