// Playtest on the generated city: the fire job. The player takes the wheel of a fire truck; 4 seconds on a
// car burns on a road more than 200 metres away, marked on the map with a reward that grows with the
// distance. Beside it (the drive there left out), the cannon follows his view and the held water button
// puts the fire out: the job is paid.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/traffic/jobs/FiretruckCannon.h"
#include "game/traffic/jobs/FiretruckDispatching.h"
#include "game/vehicles/damage/FireManager.h"
#include "tests/game/content/CityJobsScene.h"

namespace contenttest {
namespace {

using engine::GameObject;
using engine::Vector3;

using CityFireTruckTest = CityJobsScene;

TEST_F(CityFireTruckTest, TheFireJobsBurningCarIsPutOutWithTheCannonAndPaid) {
    ASSERT_NE(player, nullptr);
    const int money = Money();
    GameObject* truck = TakeNew("Vehicles/FireTruck");
    ASSERT_TRUE(player->GetComponent<game::CarDriver>()->SittingInVehicle());
    auto* job = truck->GetComponent<game::FiretruckDispatching>();
    auto* missions = game::ServiceLocator::Get<game::MissionManager>();
    Seconds(4.5f);
    ASSERT_TRUE(job->IsTargeted());
    game::FireManager* fire = job->TargetFire();
    ASSERT_NE(fire, nullptr);
    ASSERT_TRUE(fire->IsInFire());
    const float d = Vector3::Distance(fire->transform()->position(), truck->transform()->position());
    EXPECT_GE(d, 200.0f);
    const int reward = game::FiretruckDispatching::RewardFor(d);
    EXPECT_EQ(missions->GetRewards(), reward);

    // Behind the burning car, facing it; the water button held until the fire is out.
    engine::Transform* car = fire->transform();
    Place(truck, car->position() - car->forward() * 9.0f, car->eulerAngles().y);
    Seconds(1.5f);
    auto* cannon = truck->GetComponentInChildren<game::Firetruck::Cannon>();
    engine::TouchInput::SetKeyBindings(
        *engine::TouchKeyBindings::Parse(R"({"buttons": {"WaterShootButton": ["x"]}})", "water key"));
    engine::InputSystem::Of(runtime).Queue(engine::InputEvent::KeyDown(engine::KeyCode::X));
    Seconds(1.2f);
    EXPECT_NEAR(cannon->Distance(), 10.0f, 0.01f) << "the jet at its full length";
    for (int i = 0; i < 600 && fire->IsInFire(); ++i)
        Step(0.02f);
    engine::InputSystem::Of(runtime).Queue(engine::InputEvent::KeyUp(engine::KeyCode::X));
    Seconds(0.5f);
    EXPECT_FALSE(fire->IsInFire()) << "put out";
    EXPECT_FALSE(job->IsTargeted());
    EXPECT_EQ(Money(), money + reward) << "paid";
    EXPECT_NEAR(cannon->Distance(), 0.5f, 0.01f) << "the jet back in";
}

}  // namespace
}  // namespace contenttest
