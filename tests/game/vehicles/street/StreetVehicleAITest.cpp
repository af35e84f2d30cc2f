// NPC riders on the content's bicycle over a baked floor: in the AI mode the navigation agent moves the
// pinned bicycle between random targets with its wheels spinning; following chases the player, and letting
// go of him picks a new target at once.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/world/RotateObject.h"
#include "game/vehicles/street/AIBicycleController.h"
#include "game/vehicles/street/BicycleAnimator.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"
#include "tests/game/ai/WalkerScene.h"

using namespace engine;

namespace {

class StreetVehicleAITest : public aitest::WalkerScene {
protected:
    StreetVehicleAITest() {
        game::RegisterTypes();
        runtime.settings().AddTag(game::Tags::HandleTrigger);
        BakeFloor();
        player = CreatePlayer();
        Make("Spawner")->AddComponent<game::HumanSpawner>();
        Make("Finder")->AddComponent<game::RandomPositionFinder>();
        bike = Instantiate(Resources::Load<GameObject>("Vehicles/Bicycle"), Vector3(6, 0, 6),
                           Quaternion::identity);
        agent = bike->GetComponent<NavMeshAgent>();
        ai = bike->GetComponent<game::AIBicycleController>();
        Step(0.02f, 2);
        bike->GetComponent<game::StreetVehicleModesHelper>()->SetAIState();
        Step(0.02f, 2);
    }

    GameObject* player = nullptr;
    GameObject* bike = nullptr;
    NavMeshAgent* agent = nullptr;
    game::AIBicycleController* ai = nullptr;
};

TEST_F(StreetVehicleAITest, TheAgentRidesThePinnedBicycleWithItsWheelsSpinning) {
    ASSERT_TRUE(ai->enabled());
    EXPECT_TRUE(agent->enabled());
    const Vector3 start = bike->transform()->position();
    float fastest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Step(0.02f);
        fastest = std::max(fastest, bike->GetComponent<game::BicycleAnimator>()->frontWheel->rate);
    }
    EXPECT_GT(Vector3::Distance(bike->transform()->position(), start), 2.0f);
    EXPECT_GT(fastest, 100.0f);
    EXPECT_LT(std::abs(Mathf::DeltaAngle(bike->transform()->eulerAngles().z, 0)), 0.1f) << "upright";
    // Parked again, the agent is off and the wheels stop.
    bike->GetComponent<game::StreetVehicleModesHelper>()->SetEmptyStanding();
    EXPECT_FALSE(agent->enabled());
    EXPECT_EQ(bike->GetComponent<game::BicycleAnimator>()->frontWheel->rate, 0.0f);
}

TEST_F(StreetVehicleAITest, AFollowingRiderChasesThePlayerAndPicksANewTargetWhenLettingGo) {
    ai->SetFollowingPlayer(true);
    EXPECT_TRUE(ai->FollowingPlayer());
    ASSERT_TRUE(StepUntil(
        [&] { return Vector3::Distance(agent->destination(), player->transform()->position()) < 0.1f; },
        2.0f));
    // Within half a metre of the destination the target is kept.
    const Vector3 target = agent->destination();
    player->transform()->SetPosition(player->transform()->position() + Vector3(0.3f, 0, 0));
    Step(0.02f, 5);
    EXPECT_EQ(agent->destination(), target);
    ASSERT_TRUE(StepUntil([&] { return !agent->pathPending(); }, 2.0f));
    ai->SetFollowingPlayer(false);
    EXPECT_FALSE(ai->FollowingPlayer());
    EXPECT_GT(Vector3::Distance(agent->destination(), target), 0.5f) << "a new wander target at once";
}

}  // namespace
