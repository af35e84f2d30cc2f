// The pedestrian spawner's limits by the graphics quality and its search for free points around the
// player, and the random walk targets taken from it.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/ai/npc/RandomPositionFinder.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "tests/game/ai/WalkerScene.h"

namespace {

using engine::Vector3;
using game::HumanSpawner;

// The floor and the tagged player exist before a spawner is made, and each test then makes its own
// spawner for the quality it needs. The player stands off the origin, at (5, 0, -3), so a search
// centred on the world's origin would not pass for one centred on him.
class HumanSpawnerTest : public aitest::WalkerScene {
protected:
    HumanSpawnerTest() {
        BakeFloor();
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        player->transform()->SetPosition({5, 0, -3});
    }
    // The quality is written before the component is added, because the limits are read right
    // after this call with no step in between.
    HumanSpawner* MakeSpawner(float quality) {
        saves->SettingsSave()->graphicQuality = quality;
        return Make("Spawner")->AddComponent<HumanSpawner>();
    }
    engine::GameObject* player;
};

TEST_F(HumanSpawnerTest, TheSavedQualitySetsTheRadiusAndTheLimit) {
    struct Case {
        float quality;
        int distance, count;
    };
    // Only the whole qualities 0 to 3 have a radius of their own. Both 1.5, between two of them,
    // and 7, above them, give radius 0 and a limit of 10.
    for (const Case& c : {Case{0, 25, 4}, Case{1, 40, 7}, Case{2, 50, 10}, Case{3, 60, 15}, Case{1.5f, 0, 10},
                          Case{7, 0, 10}}) {
        HumanSpawner* spawner = MakeSpawner(c.quality);
        EXPECT_EQ(spawner->maxDistance, c.distance) << c.quality;
        EXPECT_EQ(spawner->maxHumanCount, c.count) << c.quality;
        engine::Object::DestroyImmediate(spawner->gameObject());
    }
}

TEST_F(HumanSpawnerTest, FoundPointsLieOnTheMeshAroundThePlayerWhateverTheOrigin) {
    HumanSpawner* spawner = MakeSpawner(0);  // 25 m
    // This origin is about 288 m from the player, so a point measured from it would fail the
    // distance checks below.
    engine::GameObject* elsewhere = Make("Elsewhere");
    elsewhere->transform()->SetPosition({-200, 0, 200});
    int found = 0;
    for (int i = 0; i < 40; ++i) {
        // The point starts as non-zero, so the check for zero shows that a failed search
        // overwrites it.
        Vector3 p(1, 1, 1);
        if (!spawner->TryFindPosition(p, elsewhere, engine::NavMesh::AllAreas, 0, true, false)) {
            EXPECT_EQ(p, Vector3::zero);
            continue;
        }
        ++found;
        const float d = Vector3::Distance(p, player->transform()->position());
        EXPECT_LE(d, 25.0f + 0.5f);
        // For a radius of 25 m the points must lie at least 17.5 m away.
        EXPECT_GE(d, 0.7f * 25.0f);  // the minimal distance
        engine::NavMeshHit hit;
        EXPECT_TRUE(engine::NavMesh::SamplePosition(p, hit, 0.1f, engine::NavMesh::AllAreas));
    }
    // A single search may fail, but more than 10 of the 40 must succeed, or the checks in the loop
    // would prove little.
    EXPECT_GT(found, 10);
}

TEST_F(HumanSpawnerTest, APointWithSomebodyNearIsNotFreeSoTheWalkTargetFallsBackOnAnyPoint) {
    HumanSpawner* spawner = MakeSpawner(1);
    auto* finder = Make("Finder")->AddComponent<game::RandomPositionFinder>();
    // Somebody everywhere: no point is free.
    engine::GameObject* crowd = Make("Crowd");
    crowd->SetTag(game::Tags::Enemy);
    auto* box = crowd->AddComponent<engine::BoxCollider>();
    box->SetSize({100, 4, 100});
    box->SetIsTrigger(true);
    Step(0.02f);
    Vector3 p;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(spawner->TryFindPosition(p, nullptr, engine::NavMesh::AllAreas, 0, false, false));
    // Only the last argument differs from the loop above: when it is true, a point with somebody
    // near is accepted too.
    EXPECT_TRUE(spawner->TryFindPosition(p, nullptr, engine::NavMesh::AllAreas, 0, false, true));
    const Vector3 target = finder->GetRandomTargetPoint(nullptr);
    EXPECT_NE(target, Vector3::zero);
    // Quality 1 gives 40 m, the walk target may lie ExtraRadius further out, and half a metre is
    // tolerance.
    EXPECT_LE(Vector3::Distance(target, player->transform()->position()),
              40.0f + game::RandomPositionFinder::ExtraRadius + 0.5f);

    // Without the crowd the first search finds a free point.
    engine::Object::DestroyImmediate(crowd);
    Step(0.02f);
    EXPECT_TRUE(
        spawner->TryFindPosition(p, nullptr, 1, game::RandomPositionFinder::ExtraRadius, false, false));
}

}  // namespace
