// Parked cars: spawned at free points near the player, handed to the distance despawner when he stays away.
#include "game/vehicles/parking/EmptyCarSpawner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsModule.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/services/Layers.h"
#include "game/core/settings/PrefabsContainer.h"
#include "tests/game/core/GameTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::CarSpawnPoint;
using game::CarType;

class EmptyCarSpawnerTest : public coretest::GameTest {
protected:
    EmptyCarSpawnerTest() {
        runtime.settings().SetLayerName(game::Layers::Impact, "Impact");
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        Make("Services")->AddComponent<game::VehicleSpawner>();
        auto* container = Make("Prefabs")->AddComponent<game::PrefabsContainer>();
        container->vehiclePrefabs = &catalogue;
        container->vehiclePrefabs2 = &catalogue;
        holder = Make("Templates");
        holder->SetActive(false);
        catalogue.prefabs = {Template("van"), Template("sedan")};
        catalogue.taxiPrefabs = {Template("taxi")};
        catalogue.superSportPrefabs = {Template("racer")};
    }

    // An active car template under the inactive holder, with a body in the layer the boxes test.
    game::VehiclePrefabId* Template(const std::string& tid) {
        GameObject* car = Make(tid, holder);
        car->SetLayer(game::Layers::Impact);
        car->AddComponent<engine::BoxCollider>()->SetSize({2, 1.5f, 4});
        car->AddComponent<game::DestroyGameObject>();
        auto* id = car->AddComponent<game::VehiclePrefabId>();
        id->tid = tid;
        return id;
    }

    // The spawner with its points (position and id each), woken with all of them in place.
    void MakeSpawner(std::initializer_list<std::pair<Vector3, std::string>> points) {
        GameObject* o = Make("Parking");
        o->SetActive(false);
        spawner = o->AddComponent<game::EmptyCarSpawner>();
        for (const auto& [position, id] : points) {
            auto* point = Make("Point", o)->AddComponent<CarSpawnPoint>();
            point->transform()->SetPosition(position);
            point->VehicleID = id;
            point->Bounds = engine::Bounds({0, 0.75f, 0}, {1, 0.75f, 2});
            spots.push_back(point);
        }
        o->SetActive(true);
    }

    std::string Tid(GameObject* car) const { return car->GetComponent<game::VehiclePrefabId>()->tid; }
    bool Despawning(GameObject* car) const { return car->GetComponent<game::DestroyGameObject>()->enabled(); }

    GameObject* player = nullptr;
    GameObject* holder = nullptr;
    game::VehiclePrefabsScriptableObject catalogue;
    game::EmptyCarSpawner* spawner = nullptr;
    std::vector<CarSpawnPoint*> spots;
};

TEST_F(EmptyCarSpawnerTest, ParksTheNamedCarNearThePlayerAndHandsItOverAfterHeStaysAway) {
    MakeSpawner({{{50, 0, 0}, "sedan"}, {{300, 0, 0}, "sedan"}, {{0, 0, 80}, "tank"}});
    spots[0]->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    StepTo(1.75f);
    EXPECT_EQ(spots[0]->Vehicle(), nullptr) << "the first scan comes after 2 s";
    StepTo(2.0f);
    GameObject* car = spots[0]->Vehicle();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(Tid(car), "sedan");
    EXPECT_TRUE(car->activeInHierarchy());
    EXPECT_EQ(car->transform()->parent(), nullptr);
    EXPECT_LT(Vector3::Distance(car->transform()->position(), {50, 0, 0}), 1e-4f);
    EXPECT_LT(Vector3::Distance(car->transform()->forward(), {1, 0, 0}), 1e-4f) << "the point's rotation";
    EXPECT_FALSE(Despawning(car)) << "the spawner owns it";
    EXPECT_EQ(spots[1]->Vehicle(), nullptr) << "too far";
    EXPECT_EQ(spots[2]->Vehicle(), nullptr) << "no such template";

    // Near the player at the scan of 10 s, then away: handed over 60 s after that scan.
    StepTo(10.0f);
    player->transform()->SetPosition({1000, 0, 0});
    StepTo(68.0f);
    EXPECT_EQ(spots[0]->Vehicle(), car);
    StepTo(70.0f);
    EXPECT_EQ(spots[0]->Vehicle(), nullptr);
    EXPECT_TRUE(Despawning(car));

    // Back near: the old car still stands in the box, so the point waits until it has gone.
    player->transform()->SetPosition({0, 0, 0});
    StepTo(74.0f);
    EXPECT_EQ(spots[0]->Vehicle(), nullptr);
    engine::Ref<GameObject> old(car);
    engine::Object::Destroy(car);
    StepTo(76.0f);
    EXPECT_FALSE(old);
    ASSERT_NE(spots[0]->Vehicle(), nullptr);
    EXPECT_FALSE(Despawning(spots[0]->Vehicle()));
}

TEST_F(EmptyCarSpawnerTest, AtExactlyTheSpawnDistanceAPointSpawnsButItsCountdownIsNotRenewed) {
    MakeSpawner({{{200, 0, 0}, "van"}});
    StepTo(2.0f);
    GameObject* car = spots[0]->Vehicle();
    ASSERT_NE(car, nullptr);
    // Counted down from the spawn at 2 s: handed over at the first scan from 62 s on.
    StepTo(60.0f);
    EXPECT_EQ(spots[0]->Vehicle(), car);
    StepTo(62.0f);
    EXPECT_EQ(spots[0]->Vehicle(), nullptr);
    EXPECT_TRUE(Despawning(car));
}

TEST_F(EmptyCarSpawnerTest, ABlockedBoxWaitsAndTriggersDoNotBlock) {
    MakeSpawner({{{20, 0, 0}, "van"}});
    GameObject* traffic = Make("Traffic car");
    traffic->SetLayer(game::Layers::Impact);
    traffic->transform()->SetPosition({20.8f, 0.75f, 1.6f});  // inside twice the bounds, outside the bounds
    traffic->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    GameObject* sensor = Make("Sensor");
    sensor->SetLayer(game::Layers::Impact);
    sensor->transform()->SetPosition({20, 0.75f, 0});
    auto* trigger = sensor->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    GameObject* other = Make("Other layer");
    other->transform()->SetPosition({20, 0.75f, 0});
    other->AddComponent<engine::BoxCollider>();
    StepTo(4.0f);
    EXPECT_EQ(spots[0]->Vehicle(), nullptr);
    engine::Object::Destroy(traffic);
    StepTo(6.0f);
    EXPECT_NE(spots[0]->Vehicle(), nullptr);
}

// The draw by ascending thresholds, with the random number chosen through the seed.
TEST_F(EmptyCarSpawnerTest, TheRandomDrawUsesAscendingThresholdsAndFallsBackToCommonCars) {
    auto draws = [&](std::vector<game::ProbabilityData> entries) {
        // The entries are copied when the spawner wakes.
        GameObject* o = Make("Parking");
        o->SetActive(false);
        auto* s = o->AddComponent<game::EmptyCarSpawner>();
        s->probability = entries;
        o->SetActive(true);
        std::map<std::string, int> counts;
        for (int i = 0; i < 400; ++i)
            counts[s->RandomTemplate()->tid]++;
        engine::Object::DestroyImmediate(o);
        return counts;
    };
    engine::Random::InitState(7);
    auto mixed = draws({{CarType::Common, 1.0f}, {CarType::Taxi, 0.1f}, {CarType::Sport, 0.25f}});
    EXPECT_NEAR(mixed["taxi"], 40, 20);
    EXPECT_NEAR(mixed["racer"], 60, 25);
    EXPECT_NEAR(mixed["van"] + mixed["sedan"], 300, 30);

    auto none = draws({});
    EXPECT_EQ(none["van"] + none["sedan"], 400);
    auto low = draws({{CarType::Sport, 0.0f}});
    EXPECT_EQ(low["van"] + low["sedan"], 400) << "above every threshold: a common car";
}

}  // namespace
