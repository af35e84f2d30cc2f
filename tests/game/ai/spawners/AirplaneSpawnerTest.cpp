// The airplane spawner: docked planes are taken to the top level and never removed; planes made on request
// stand at the first spawn point with room for them, come back there on a respawn, and are hidden or
// removed when the player is far from them, unless he flies them.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/ai/spawners/AirplaneSpawner.h"
#include "game/ai/spawners/SpawnPoint.h"
#include "game/core/services/Layers.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace aitest {

class AirplaneSpawnerTest : public coretest::GameTest {
protected:
    AirplaneSpawnerTest() {
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        GameObject* holder = Make("Templates");
        holder->SetActive(false);
        catalogue.airplanePrefabs.emplace_back(
            MakePlane("Jet", holder)->GetComponent<game::VehiclePrefabId>());
        Make("Prefabs")->AddComponent<game::PrefabsContainer>()->vehiclePrefabs = &catalogue;

        runtime.BeginConstruction();
        GameObject* o = Make("Airfield");
        spawner = o->AddComponent<game::AirplaneSpawner>();
        for (float x : {0.0f, 20.0f}) {
            GameObject* point = Make("Point", o);
            point->transform()->SetPosition({x, 0, 50});
            point->AddComponent<game::SpawnPoint>();
        }
        GameObject* off = Make("Switched off", o);
        off->SetActive(false);
        off->AddComponent<game::SpawnPoint>();
        docked = MakePlane("Docked", o)->GetComponent<game::AirplaneController>();
        docked->transform()->SetPosition({-30, 0, 0});
        runtime.EndConstruction();
        Step();
    }
    // A plane on the Impact layer that needs a 4 m box at its spawn point.
    GameObject* MakePlane(const std::string& name, GameObject* parent) {
        GameObject* o = Make(name, parent);
        o->SetLayer(game::Layers::Impact);
        o->AddComponent<BoxCollider>()->SetSize({4, 1, 4});
        auto* plane = o->AddComponent<game::AirplaneController>();
        plane->airplaneBounds = Bounds(Vector3(0, 1, 0), Vector3(4, 1, 4));
        o->AddComponent<game::VehiclePrefabId>()->tid = "jet";
        return o;
    }

    GameObject* player = nullptr;
    game::VehiclePrefabsScriptableObject catalogue;
    game::AirplaneSpawner* spawner = nullptr;
    game::AirplaneController* docked = nullptr;
};

TEST_F(AirplaneSpawnerTest, PlanesStandAtTheFirstSpawnPointWithRoomAndNoneWhenAllAreTaken) {
    EXPECT_EQ(docked->transform()->parent(), nullptr) << "docked planes go to the top level";
    EXPECT_FALSE(docked->EnableDistanceDestroy);
    ASSERT_EQ(spawner->AirplanesInDock().size(), 1u);
    ASSERT_EQ(spawner->Prefabs().size(), 1u);

    EXPECT_EQ(spawner->Spawn(""), nullptr);
    EXPECT_EQ(spawner->Spawn("glider"), nullptr);
    game::AirplaneController* first = spawner->Spawn("jet");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->position(), Vector3(0, 0, 50));
    EXPECT_TRUE(first->EnableDistanceDestroy);
    Step();

    game::AirplaneController* second = spawner->Spawn("jet");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform()->position(), Vector3(20, 0, 50));
    Step();
    EXPECT_EQ(spawner->Spawn("jet"), nullptr) << "the switched-off point is no spawn point";
    EXPECT_EQ(spawner->Spawned().size(), 2u);

    // A plane destroyed by anything else is forgotten, and its point is free again.
    Object::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(spawner->Spawned().size(), 1u);
    game::AirplaneController* third = spawner->Spawn("jet");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->transform()->position(), Vector3(0, 0, 50));
}

TEST_F(AirplaneSpawnerTest, RespawnBringsTheSamePlaneBackAndSpawnsOneWhenThereIsNone) {
    game::AirplaneController* plane = spawner->Respawn("jet");
    ASSERT_NE(plane, nullptr) << "never spawned: spawned now";
    plane->transform()->SetPosition({70, 3, -40});
    Step();
    EXPECT_EQ(spawner->Respawn("jet"), plane);
    EXPECT_EQ(plane->transform()->position(), Vector3(0, 0, 50));
    EXPECT_EQ(spawner->Spawned().size(), 1u);
}

// Every 5 s: a made plane more than 400 m away goes, a docked one only hides; nearer than 200 m they show;
// the plane the player flies stays whatever the distance.
TEST_F(AirplaneSpawnerTest, FarPlanesAreHiddenAndFarMadeOnesRemovedUnlessInUse) {
    Ref<game::AirplaneController> made = spawner->Spawn("jet");
    ASSERT_TRUE(made);
    player->transform()->SetPosition({0, 0, 300});
    StepTo(5.5f);
    EXPECT_FALSE(made->gameObject()->activeSelf());
    EXPECT_FALSE(docked->gameObject()->activeSelf());

    player->transform()->SetPosition({0, 0, 20});
    StepTo(10.5f);
    EXPECT_TRUE(made->gameObject()->activeSelf());
    EXPECT_TRUE(docked->gameObject()->activeSelf());

    Ref<game::AirplaneController> flown = spawner->Spawn("jet");
    ASSERT_TRUE(flown);
    flown->SetIsActive(true);
    player->transform()->SetPosition({0, 0, 460});
    StepTo(15.5f);
    EXPECT_FALSE(made) << "401 m and more away: removed";
    ASSERT_TRUE(flown);
    EXPECT_TRUE(flown->gameObject()->activeSelf());
    EXPECT_FALSE(docked->gameObject()->activeSelf());
    EXPECT_EQ(spawner->Spawned().size(), 1u);
}

}  // namespace aitest
