// Pedestrians and policemen come from the human pools around the player within the quality's limits, and go
// back when they are far away or long dead; far traffic takes its occupants back to the pools.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/modules/TaxiStopperAIModule.h"
#include "game/ai/npc/RandomPositionFinder.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/pools/HumanPooler.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/health/DamageTypes.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/ai/NpcScene.h"

namespace {

using engine::Vector3;

// The pools are filled with real human templates, and the player stands at the origin, so a
// human's distance from him can be read off its coordinates. A human in a pool is an inactive
// child of the pool's object, while one in use has no parent; Loose and Resting tell the two apart
// by that.
class PopulationTest : public aitest::NpcScene {
protected:
    PopulationTest() {
        // Quality 0 is set before a test makes its spawner and gives it a limit of 4 people within
        // 25 m.
        saves->SettingsSave()->graphicQuality = 0;
        player->transform()->SetPosition({0, 0, 0});
        // Made at once, as a loaded scene's objects are, so that the pools find their humans when they wake.
        runtime.BeginConstruction();
        engine::GameObject* people = Make("People");
        pooler = people->AddComponent<game::EnemyPooler>();
        pooler->civilPooler = Pool("Civil", people, Casual, 6);
        pooler->policePooler = Pool("Police", people, Police, 2);
        pooler->rescuerPooler = Pool("Rescuer", people, Paramedic, 1);
        runtime.EndConstruction();
    }

    // The humans are made as children of the pool's object before the pooler is added to it.
    game::HumanPooler* Pool(const char* name, engine::GameObject* parent, const char* npc, int count) {
        engine::GameObject* pool = Make(name, parent);
        engine::GameObject* prefab = engine::ContentLibrary::Current()->LoadTemplate(npc);
        for (int i = 0; i < count; ++i)
            engine::Instantiate(prefab, pool->transform());
        return pool->AddComponent<game::HumanPooler>();
    }

    // The humans out of the pools.
    std::vector<engine::GameObject*> Loose() {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* o : game::ServiceLocator::GetGameObjects(game::Tags::Enemy))
            if (!o->transform()->parent())
                out.push_back(o);
        return out;
    }
    // Both conditions are needed: a human is back only when it hangs under a parent again and is
    // switched off.
    bool Resting(engine::GameObject* human) {
        return human->transform()->parent() && !human->activeInHierarchy();
    }

    game::EnemyPooler* pooler;
};

TEST_F(PopulationTest, TheSpawnerKeepsThePlayersSurroundingsPeopledWithinItsLimit) {
    auto* spawner = Make("Spawner")->AddComponent<game::HumanSpawner>();
    ASSERT_EQ(spawner->maxHumanCount, 4);
    // The peak over the whole run is kept, because the number of people may fall again before the
    // last step and a look at the end alone could miss a breach of the limit.
    size_t most = 0;
    for (int i = 0; i < 50; ++i) {
        Step(0.2f);
        most = std::max(most, Loose().size());
        // The 2 m on top of the 25 m radius leave room for people who walk outwards after they
        // were placed.
        for (engine::GameObject* human : Loose())
            EXPECT_LE(Vector3::Distance(human->transform()->position(), Vector3::zero), 25.0f + 2.0f);
    }
    EXPECT_GE(most, 2u) << "riders are skipped without street vehicles, walkers are placed";
    EXPECT_LE(most, 4u);
}

// The people the spawner places on foot walk off at once; a quest's human walks only when asked to.
TEST_F(PopulationTest, PeoplePlacedOnFootWalkAboutAndAQuestsHumanWalksWhenAsked) {
    auto* spawner = Make("Spawner")->AddComponent<game::HumanSpawner>();
    services->AddComponent<game::RandomPositionFinder>();
    // The three differ in how they are asked for: the first comes by the spawner's internal call,
    // the other two by Spawn, whose third argument decides whether the human walks.
    game::Resetor* walker = spawner->Spawn_Internal(game::EnemyType::Civil, {3, 0, 3}, false, false, false);
    game::Resetor* asked = spawner->Spawn(game::EnemyType::Civil, {-3, 0, 3}, true, false);
    game::Resetor* stands = spawner->Spawn(game::EnemyType::Police, {0, 0, 6}, false, false);
    ASSERT_TRUE(walker && asked && stands);
    // The starting places are read after the spawn, so a shift made while placing a human does not
    // count as walking.
    const Vector3 from[] = {walker->transform()->position(), asked->transform()->position(),
                            stands->transform()->position()};
    // 250 steps of 0.02 s are 5 s, enough for a walker to cover more than 1.5 m, while the one
    // left standing may drift less than 0.2 m.
    Step(0.02f, 250);
    EXPECT_EQ(Running(walker->gameObject()), "walk");
    EXPECT_EQ(Running(asked->gameObject()), "walk");
    EXPECT_EQ(Running(stands->gameObject()), "");
    EXPECT_GT(Vector3::Distance(walker->transform()->position(), from[0]), 1.5f);
    EXPECT_GT(Vector3::Distance(asked->transform()->position(), from[1]), 1.5f);
    EXPECT_LT(Vector3::Distance(stands->transform()->position(), from[2]), 0.2f);
}

// The distance at which a human goes back is 70 * 0.7 = 49 m here. One human is tried on both
// sides of it, at 48 m and at 50 m; the second dies 2 m from the player, where distance cannot be
// the reason for his removal; the third is beyond the limit at 55 m but waits for a taxi.
TEST_F(PopulationTest, FarAndLongDeadHumansGoBackToTheirPools) {
    game::Resetor* far = pooler->Pop(game::EnemyType::Civil);
    game::Resetor* dead = pooler->Pop(game::EnemyType::Civil);
    game::Resetor* waiting = pooler->Pop(game::EnemyType::Civil);
    far->transform()->SetPosition({0, 0, 48});
    dead->transform()->SetPosition({0, 0, 2});
    waiting->transform()->SetPosition({0, 0, -55});
    // A passenger's brain would end a wait without a taxi; here he just waits.
    Brain(waiting->gameObject())->SetEnabled(false);
    Ai<game::TaxiStopperAIModule>(waiting->gameObject())->SetEnabled(true);
    Step(0.02f, 2);
    EXPECT_FLOAT_EQ(far->GetComponent<game::DestroyGameObject>()->clearDistance, 70.0f * 0.7f);
    EXPECT_FALSE(Resting(far->gameObject())) << "48 m is within 49 m";
    far->transform()->SetPosition({0, 0, 50});
    Step(0.02f, 2);
    EXPECT_TRUE(Resting(far->gameObject()));
    EXPECT_FALSE(Resting(waiting->gameObject())) << "somebody waiting for a taxi stays";

    dead->GetComponent<game::Health>()->Kill(game::DamageTypes::Punch);
    // 176 steps of 0.25 s are 44 s, just short of the 45 s; the 8 steps after the check bring it
    // to 46 s.
    Step(0.25f, 176);
    EXPECT_FALSE(Resting(dead->gameObject()));
    Step(0.25f, 8);
    EXPECT_TRUE(Resting(dead->gameObject())) << "removed 45 s after death, next to the player";
}

TEST_F(PopulationTest, AFarCarTakesItsDriverBackToThePoolAndIsDestroyed) {
    engine::GameObject* prefab = engine::ContentLibrary::Current()->LoadTemplate("Vehicles/Sedan");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* car = engine::Instantiate(prefab, Vector3(0, 0.5f, 20), engine::Quaternion::identity);
    auto* despawner = car->GetComponent<game::DestroyGameObject>();
    // The template may come without a despawner, so one is added if needed and then set up the
    // same way in either case.
    if (!despawner)
        despawner = car->AddComponent<game::DestroyGameObject>();
    despawner->vehicle = true;
    // With a limit of 30 m the car is kept at 20 m, where it starts, and goes when it is moved to
    // 40 m.
    despawner->clearDistance = 30.0f;
    despawner->SetEnabled(true);
    game::Resetor* driver = pooler->Pop(game::EnemyType::Civil);
    driver->GetComponent<game::CarDriver>()->RunDirectlySitting(car->GetComponent<game::VehicleComponents>());
    Step(0.02f, 5);
    // The driver must really be driving before the car is moved away, or his return to the pool
    // would prove nothing.
    ASSERT_TRUE(driver->GetComponent<game::CarDriver>()->Running());
    // The reference turns false once the car is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> carRef = car;
    car->transform()->SetPosition({0, 0.5f, 40});
    Step(0.02f, 3);
    EXPECT_FALSE(carRef);
    EXPECT_TRUE(Resting(driver->gameObject()));
    EXPECT_FALSE(driver->GetComponent<game::CarDriver>()->Running());
}

// Here the driver is the one sent away, with the car only 10 m from the player, and the car must
// go with him.
TEST_F(PopulationTest, ADespawnedDriverLeavesNoCarBehind) {
    auto* spawner = Make("Spawner")->AddComponent<game::HumanSpawner>();
    engine::GameObject* prefab = engine::ContentLibrary::Current()->LoadTemplate("Vehicles/Sedan");
    engine::GameObject* car = engine::Instantiate(prefab, Vector3(0, 0.5f, 10), engine::Quaternion::identity);
    game::Resetor* driver = pooler->Pop(game::EnemyType::Civil);
    driver->GetComponent<game::CarDriver>()->RunDirectlySitting(car->GetComponent<game::VehicleComponents>());
    Step(0.02f, 3);
    engine::Ref<engine::GameObject> carRef = car;
    spawner->Despawn(driver->gameObject());
    Step(0.02f, 2);
    EXPECT_FALSE(carRef);
    EXPECT_TRUE(Resting(driver->gameObject()));
    game::Resetor* again = nullptr;
    // The order in which the pool hands out its humans is not relied on: others are pushed back
    // until the same driver comes up, for at most 20 tries.
    for (int i = 0; i < 20 && again != driver; ++i) {
        again = pooler->Pop(game::EnemyType::Civil);
        if (again != driver)
            pooler->Push(again);
    }
    ASSERT_EQ(again, driver);
    EXPECT_TRUE(driver->gameObject()->activeInHierarchy()) << "active again when popped";
}

}  // namespace
