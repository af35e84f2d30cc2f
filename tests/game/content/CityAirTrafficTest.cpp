// Playtest of the air traffic on the generated city: the player walks to the airfield at the city's
// southern edge; an airliner comes to the stand in the fields beyond the wall, its passengers run to it
// from the terminal and board, and it takes off and climbs away. Leaving the airfield during a boarding
// removes the plane and sends the runners about their business.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/vehicles/airtraffic/AirTrafficManager.h"
#include "game/vehicles/airtraffic/AirplaneAIController.h"
#include "game/vehicles/airtraffic/TakeOffAirTraffic.h"
#include "tests/game/content/CityGameScene.h"
#include "tools/citygen/AirTrafficBuilder.h"

namespace contenttest {
namespace {

using citygen::AirTrafficBuilder;
using engine::Vector3;

class CityAirTrafficTest : public CityGameScene {
protected:
    CityAirTrafficTest() {
        player = engine::GameObject::FindWithTag("Player");
        manager = engine::FindObjectOfType<game::AirTrafficManager>();
        engine::GameObject* route = engine::GameObject::Find("Take-off");
        takeOff = route ? route->GetComponent<game::TakeOffAirTraffic>() : nullptr;
    }
    void GoToTheAirfield() { player->transform()->SetPosition(Airfield); }
    void LeaveTheAirfield() { player->transform()->SetPosition({-6, 0.15f, -30}); }
    // He comes to the airfield, and goes away again while another route flies, until the take-off runs.
    bool TakeOffRuns() {
        for (int tries = 0; tries < 8; ++tries) {
            GoToTheAirfield();
            if (!Until([&] { return manager->ActiveTraffic() != nullptr; }, 12.0f))
                return false;
            if (manager->ActiveTraffic() == takeOff)
                return true;
            LeaveTheAirfield();
            Step(0.02f, 5);
        }
        return false;
    }

    // On the airfield's strip at its western end, across the wall from the airliners' stand.
    static constexpr Vector3 Airfield{-178.0f, 0.05f, -196.0f};
    engine::GameObject* player = nullptr;
    game::AirTrafficManager* manager = nullptr;
    game::TakeOffAirTraffic* takeOff = nullptr;
};

TEST_F(CityAirTrafficTest, AnAirlinerBoardsItsPassengersAtTheStandAndTakesOff) {
    ASSERT_TRUE(player && manager && takeOff);
    Step(0.02f, 25);

    // A boarding broken off: he leaves, the plane goes and its runners stop running to it.
    ASSERT_TRUE(TakeOffRuns());
    ASSERT_TRUE(Until([&] { return !takeOff->Passengers().empty(); }, 5.0f)) << "passengers come";
    engine::Ref<game::NavmeshWalker> runner = takeOff->Passengers().front();
    engine::Ref<engine::GameObject> plane = takeOff->Airplane()->gameObject();
    LeaveTheAirfield();
    Step(0.02f, 2);
    EXPECT_FALSE(plane) << "the plane went with him";
    EXPECT_EQ(manager->ActiveTraffic(), nullptr);
    EXPECT_TRUE(takeOff->Passengers().empty());
    EXPECT_FALSE(takeOff->Boarding());
    if (runner) {
        EXPECT_FALSE(runner->CompareCommand(takeOff, game::NavmeshWalkerState::FollowTarget))
            << "nobody runs to a plane that is gone";
    }

    // The whole take-off: the plane waits at the stand while its passengers board, then it leaves.
    ASSERT_TRUE(TakeOffRuns());
    game::AirplaneAIController* airliner = takeOff->Airplane();
    ASSERT_NE(airliner, nullptr);
    EXPECT_LT((airliner->transform()->position() - AirTrafficBuilder::Stand).magnitude(), 1.0f);
    EXPECT_TRUE(takeOff->Boarding());
    EXPECT_TRUE(Until([&] { return takeOff->Boarded() > 0; }, 19.0f)) << "someone boarded";
    EXPECT_LT((airliner->transform()->position() - AirTrafficBuilder::Stand).magnitude(), 1.0f) << "it waits";
    EXPECT_TRUE(Until([&] { return !takeOff->Boarding(); }, 20.0f));
    EXPECT_TRUE(takeOff->Passengers().empty()) << "the late ones stay behind";
    EXPECT_TRUE(Until([&] { return airliner->transform()->position().y > 20.0f; }, 20.0f)) << "airborne";
    EXPECT_GT(airliner->transform()->position().x, AirTrafficBuilder::Stand.x + 100.0f) << "down the runway";
    EXPECT_GT(airliner->GetThrottle(), 0.9f);
}

}  // namespace
}  // namespace contenttest
