/*
 * Runs a tank spawner through simulated time while the tests move the player by hand, and checks
 * which points become active, when a point makes its tank and what the loss of that tank does to
 * the point. The points lie on the x axis and the player starts at the origin, so a coordinate
 * gives the distance directly. The fixture counts the spawner's two events, and the tests compare
 * those counts with the points' own state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/ai/spawners/DistantTankDestroyer.h"
#include "game/ai/spawners/TankSpawnPoint.h"
#include "game/ai/spawners/TankSpawner.h"
#include "game/core/services/Tags.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace aitest {

// A tank spawner with its world points along the x axis, a player that moves, and a tank template that
// carries the distance destroyer.
class WorldTankPointsTest : public coretest::GameTest {
protected:
    WorldTankPointsTest() {
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        GameObject* holder = Make("Templates");
        holder->SetActive(false);
        tank = Make("Tank", holder);
        tank->AddComponent<game::DistantTankDestroyer>();
    }

    game::TankSpawner* MakeSpawner(std::initializer_list<float> xs) {
        // The points, the template and both listeners are filled in before EndConstruction, so the
        // spawner is complete by the time construction ends.
        runtime.BeginConstruction();
        GameObject* o = Make("Tanks");
        auto* spawner = o->AddComponent<game::TankSpawner>();
        for (float x : xs) {
            GameObject* p = Make("Point", o);
            p->transform()->SetPosition({x, 0, 0});
            spawner->points.emplace_back(p->AddComponent<game::TankSpawnPoint>());
        }
        spawner->prefabs.emplace_back(tank);
        spawner->OnActivatePoint.Add(this, &WorldTankPointsTest::OnActivated);
        spawner->OnDeactivatePoint.Add(this, &WorldTankPointsTest::OnDeactivated);
        runtime.EndConstruction();
        spawners.emplace_back(spawner);
        return spawner;
    }
    // The fixture is no engine object: it stops listening before the scene is torn down.
    ~WorldTankPointsTest() override {
        // A Ref tests false once its object is destroyed, so spawners that a test has already
        // destroyed are skipped.
        for (const Ref<game::TankSpawner>& spawner : spawners)
            if (spawner) {
                spawner->OnActivatePoint.Remove(this, &WorldTankPointsTest::OnActivated);
                spawner->OnDeactivatePoint.Remove(this, &WorldTankPointsTest::OnDeactivated);
            }
    }
    void OnActivated(game::TankSpawnPoint*) { ++activations; }
    void OnDeactivated(game::TankSpawnPoint*) { ++deactivations; }

    GameObject* player = nullptr;
    GameObject* tank = nullptr;
    std::vector<Ref<game::TankSpawner>> spawners;
    int activations = 0;
    int deactivations = 0;
};

TEST_F(WorldTankPointsTest, AtMostTwoPointsAreActiveAndNoneNearThePlayer) {
    // The point at -150 is too close while 300, 400 and 500 qualify, so one eligible point has to
    // stay inactive under the limit of two.
    game::TankSpawner* spawner = MakeSpawner({-150, 300, 400, 500});
    EXPECT_EQ(spawner->ActivePointCount(), 0) << "every point starts inactive";
    StepTo(20.0f);
    EXPECT_EQ(spawner->ActivePointCount(), 2);
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(deactivations, 0);
    EXPECT_FALSE(spawner->points[0]->Activated()) << "150 m from the player";
    for (const auto& point : spawner->points)
        EXPECT_EQ(point->Tank(), nullptr) << "all more than 250 m away";
}

TEST_F(WorldTankPointsTest, APointMakesItsTankOnlyWithinTwoHundredFiftyMetres) {
    game::TankSpawner* spawner = MakeSpawner({300});
    game::TankSpawnPoint* point = spawner->points[0].get();
    StepTo(3.0f);
    ASSERT_TRUE(point->Activated());
    EXPECT_EQ(point->Tank(), nullptr);
    // From 60 the point at 300 is 240 m away, just inside the limit.
    player->transform()->SetPosition({60, 0, 0});
    StepTo(6.0f);
    ASSERT_NE(point->Tank(), nullptr);
    EXPECT_EQ(point->Tank()->GetComponent<game::DistantTankDestroyer>()->SpawnPoint.get(), point);
}

// A tank destroyed by the player ends its point at the next check; one taken away far from the player
// but near its point re-arms the point, and one taken away elsewhere ends it.
TEST_F(WorldTankPointsTest, TheWayTheTankGoesDecidesWhetherItsPointStays) {
    struct Case {
        const char* how;
        bool lost;
        // Read only when lost is set. With the player at 60 and the point at 300, a loss at 310 is
        // 250 m from him and 10 m from the point; one at 400 is 340 m and 100 m away.
        Vector3 lostAt;
        bool stays;
    };
    for (const Case& c :
         {Case{"destroyed", false, {}, false}, Case{"taken away at its point", true, {310, 0, 0}, true},
          Case{"taken away elsewhere", true, {400, 0, 0}, false}}) {
        SCOPED_TRACE(c.how);
        GameObject* spawnerObject = MakeSpawner({300})->gameObject();
        auto* point = spawnerObject->GetComponent<game::TankSpawner>()->points[0].get();
        player->transform()->SetPosition({60, 0, 0});
        // The clock runs on from case to case, so the target is relative to now; a fixed 3.0 would
        // already have passed in the second case.
        StepTo(Time::time() + 3.0f);
        ASSERT_NE(point->Tank(), nullptr);
        // The loss is reported before the tank is destroyed, so the point's next check can tell it
        // from a kill.
        if (c.lost)
            point->SetLostDistant(c.lostAt);
        Object::Destroy(point->Tank());
        const int before = deactivations;
        Step(0.25f, 8);
        EXPECT_EQ(point->Activated(), c.stays);
        EXPECT_EQ(deactivations - before, c.stays ? 0 : 1);
        if (c.stays) {
            StepTo(Time::time() + 2.0f);
            EXPECT_NE(point->Tank(), nullptr) << "re-armed, it makes a new tank";
        }
        // Back at the origin he is 300 m from the next case's point, as in the first case, instead
        // of 240 m.
        player->transform()->SetPosition({0, 0, 0});
        Object::DestroyImmediate(spawnerObject);
        Step(0.25f);
    }
}

}  // namespace aitest
