// The traffic spawner's roll of the next vehicle's kind, and a traffic vehicle that finds nobody to drive
// it.
#include <gtest/gtest.h>

#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/spawners/VehicleSpawner.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "tests/game/traffic/TrafficScene.h"

namespace {

using Band = game::VehicleSpawner::Band;
using game::VehicleSpawner;

// Each band begins where the one before it ends: the car band ends at 60, so a roll of 60 is still
// a car and 60.01 a super sport car. Without fire trucks the ambulance band still ends at 120, but
// 121 then falls to the garbage truck, whose band now ends at 135 instead of 155.
TEST(TrafficRollTest, TheBandsFollowTheWeightsWithTheirUpperEndsIncluded) {
    struct Case {
        float roll;
        bool fire, bikes;
        Band band;
    } cases[] = {
        {0, true, true, Band::Car},
        {60, true, true, Band::Car},
        {60.01f, true, true, Band::SuperSport},
        {65, true, true, Band::SuperSport},
        {85, true, true, Band::Police},
        {100, true, true, Band::Taxi},
        {120, true, true, Band::Ambulance},
        {140, true, true, Band::Firetruck},
        {155, true, true, Band::GarbageTruck},
        {185, true, true, Band::Bike},
        {195, true, true, Band::PoliceBike},
        // The first 10 s: no fire truck, the later bands move down by 20.
        {121, false, true, Band::GarbageTruck},
        {165, false, true, Band::Bike},
        {175, false, true, Band::PoliceBike},
        // The motorbike limit reached: no motorbikes.
        {155, true, false, Band::GarbageTruck},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VehicleSpawner::BandOf(c.roll, c.fire, c.bikes), c.band) << c.roll;
    // The end is the sum of the bands in use: 195 in full, 175 without the 20 of the fire truck,
    // and 155 without the 30 and 10 of the two motorbike bands.
    EXPECT_FLOAT_EQ(VehicleSpawner::BandsEnd(true, true), 195);
    EXPECT_FLOAT_EQ(VehicleSpawner::BandsEnd(false, true), 175);
    EXPECT_FLOAT_EQ(VehicleSpawner::BandsEnd(true, false), 155);
}

class TrafficSpawnerTest : public traffictest::TrafficScene {
protected:
    TrafficSpawnerTest() { game::RegisterTypes(); }
};

// The pools are empty, so the spawn has to undo itself: it returns null, and after two steps
// neither a tagged vehicle nor a count on the lane may remain. A count left behind would make the
// lane look occupied with nothing on it.
TEST_F(TrafficSpawnerTest, AVehicleWithNobodyToDriveItIsRemovedAndFreesItsLane) {
    MakeGround();
    game::Road* road = MakeRoad({{0, 0, 0}, {0, 0, 80}});
    game::TrafficRoute* lane = AddLane(road, game::TrafficRoutePolarity::Positive, 2.0f);
    Make("People")->AddComponent<game::EnemyPooler>();  // pools without humans
    auto* spawner = Make("Spawner")->AddComponent<VehicleSpawner>();
    auto* prefab =
        engine::Resources::Load<engine::GameObject>("Vehicles/Sedan")->GetComponent<game::VehiclePrefabId>();
    Step();
    // The place is 10 m along the 80 m road and 2 m to its side.
    EXPECT_EQ(spawner->SpawnTraffic(prefab, {2, 0.1f, 10}, engine::Quaternion::identity,
                                    road->firstRoadSegment.get(), lane),
              nullptr);
    Step(0.02f, 2);
    EXPECT_TRUE(game::ServiceLocator::GetGameObjects(game::Tags::Vehicle).empty());
    EXPECT_EQ(lane->VehicleCount, 0);
}

}  // namespace
