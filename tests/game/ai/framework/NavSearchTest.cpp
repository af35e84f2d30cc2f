// Line-of-sight and navigation-mesh searches of the AI bodies; the zero vector means nothing was found.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/ai/framework/AIUtils.h"
#include "game/ai/framework/NavMeshUtils.h"
#include "game/core/services/Tags.h"
#include "tests/game/ai/WalkerScene.h"

namespace {

using engine::Vector3;

class NavSearchTest : public aitest::WalkerScene {
protected:
    // A box collider standing on the ground between origin and player, with the given tag.
    engine::GameObject* Blocker(const Vector3& at, const std::string& tag) {
        // The box is 3 m high, so a centre at 1.5 m puts its foot on the ground. It is 0.5 m deep:
        // placed at z = 6 it fills 5.75 to 6.25. Without a tag it plays the wall.
        engine::GameObject* o = Make("Blocker");
        if (!tag.empty())
            o->SetTag(tag);
        o->transform()->SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->SetSize({2, 3, 0.5f});
        return o;
    }
    bool Sees(const Vector3& from, bool& vehicleHit) {
        return game::AIUtils::CanSeePlayer(from, model(), 30.0f, 1.0f, vehicleHit);
    }
};

TEST_F(NavSearchTest, SightReachesThePlayerAndWhateverTheClassifierKnowsButNotAWall) {
    CreatePlayer();
    Step(0.02f, 2);
    const Vector3 from{0, 1.5f, 12};
    // Starts as true so that the check below proves the call writes false, and does not merely
    // leave the flag alone.
    bool vehicleHit = true;
    EXPECT_TRUE(Sees(from, vehicleHit));
    EXPECT_FALSE(vehicleHit);
    EXPECT_FALSE(game::AIUtils::CanSeePlayer(from, model(), 5.0f, 1.0f, vehicleHit)) << "out of reach";

    engine::GameObject* car = Blocker({0, 1.5f, 6}, game::Tags::Vehicle);
    Step(0.02f);
    EXPECT_TRUE(Sees(from, vehicleHit)) << "a parked car counts";
    EXPECT_FALSE(vehicleHit);
    // The car must go before the dog takes the same spot, or the dog's case could pass because of
    // the car.
    engine::Object::Destroy(car);
    Blocker({0, 1.5f, 6}, game::Tags::Dog);
    Step(0.02f);
    EXPECT_TRUE(Sees(from, vehicleHit)) << "a dog counts";

    // The look starts at z = 12, so the wall at 9 is met before the dog still standing at 6. What
    // is hit first decides, even with something acceptable behind it.
    Blocker({0, 1.5f, 9}, "");
    Step(0.02f);
    EXPECT_FALSE(Sees(from, vehicleHit)) << "a wall stands first";
    EXPECT_FALSE(game::AIUtils::CanSeePlayer(from, nullptr, 30.0f, 1.0f, vehicleHit));
}

TEST_F(NavSearchTest, ASafeNavmeshPositionIsTheTargetOrTheEndOfAPartialPath) {
    Bake({Floor(-10, 10, -10, 10), Floor(20, 30, -10, 10)});  // two islands
    // Not zero, so that a result the search never wrote could not pass for an answer.
    Vector3 result{1, 1, 1};
    ASSERT_TRUE(game::AIUtils::GetSafeNavmeshPosition({0, 0, 0}, {5, 0.5f, 5}, -1, result, 2.0f));
    EXPECT_NEAR(result.x, 5.0f, 0.1f);
    EXPECT_NEAR(result.z, 5.0f, 0.1f);

    // The target lies on the second island, across a gap from x = 10 to x = 20. The path can only
    // run to the edge of the first island, and the bounds of 8 and 10.5 leave room for where
    // exactly the baked edge falls.
    ASSERT_TRUE(game::AIUtils::GetSafeNavmeshPosition({0, 0, 0}, {25, 0, 0}, -1, result, 2.0f));
    EXPECT_LT(result.x, 10.5f) << "end of the partial path on the first island";
    EXPECT_GT(result.x, 8.0f);

    // This target is some 30 m away from either island. The result is filled again first, to show
    // that a failed search resets it to zero and does not leave the old point.
    result = {1, 1, 1};
    EXPECT_FALSE(game::AIUtils::GetSafeNavmeshPosition({0, 0, 0}, {15, 0, 40}, -1, result, 2.0f));
    EXPECT_EQ(result, Vector3::zero);
}

TEST_F(NavSearchTest, TheRingScanFindsTheFirstAcceptedMeshPoint) {
    Bake({Floor(20, 40, -5, 5)});  // a strip east of the pivot only
    game::NavMeshUtils::ScanInput input;
    input.Pivot = {0, 0, 0};
    input.StartDirection = {0, 0, 1};  // north, where there is no mesh
    input.MinScanDistance = 30.0f;
    input.MaxScanDistance = 31.0f;
    input.ScanAngle = 10.0f;
    // Samples reach MaxScanDistance, so accept only points near the candidate ring.
    input.Validate = [](const Vector3& p) { return std::abs(p.z) < 1.0f; };
    const Vector3 found = game::NavMeshUtils::FindValidNavMeshPosition(&input);
    EXPECT_NEAR(found.x, 30.0f, 1.0f);
    EXPECT_NEAR(found.z, 0.0f, 1.0f);

    // The mesh is unchanged and has points in reach; refusing them all must give the zero vector
    // and not the last point tried.
    input.Validate = [](const Vector3&) { return false; };
    EXPECT_EQ(game::NavMeshUtils::FindValidNavMeshPosition(&input), Vector3::zero);
}

TEST_F(NavSearchTest, TheRingScanTriesNothingOnAnEmptyRange) {
    // The floor covers every direction and distance used here, so an empty result can only come
    // from the range itself.
    Bake({Floor(-50, 50, -50, 50)});
    game::NavMeshUtils::ScanInput input;
    input.StartDirection = {1, 0, 0};
    int calls = 0;
    // Counts the call and accepts the point, so the number of calls is the number of points
    // offered.
    input.Validate = [&calls](const Vector3&) { return ++calls, true; };
    // A range with equal ends counts as empty, as does one whose maximum is below its minimum: the
    // maximum must be the greater.
    for (const auto& [minD, maxD] :
         {std::pair{30.0f, 30.0f}, std::pair{0.0f, 0.0f}, std::pair{5.0f, -1.0f}}) {
        input.MinScanDistance = minD;
        input.MaxScanDistance = maxD;
        EXPECT_EQ(game::NavMeshUtils::FindValidNavMeshPosition(&input), Vector3::zero) << minD << " " << maxD;
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(game::NavMeshUtils::FindValidNavMeshPosition(nullptr), Vector3::zero);

    input.MinScanDistance = 30.0f;
    input.MaxScanDistance = 40.0f;
    // The scan begins in the start direction at the minimum distance. That first point, 30 m to
    // the east, is accepted, so one call is enough.
    EXPECT_NEAR(game::NavMeshUtils::FindValidNavMeshPosition(&input).x, 30.0f, 0.5f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
