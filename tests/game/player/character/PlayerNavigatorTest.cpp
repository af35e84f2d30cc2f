// The Vehicle button with a car sensed out of reach: the player runs along the navigation mesh to its
// driver's handle and gets in; the stick stops the run only after its first half second; a car that drives
// off ends the run after 20 s with a report that starts nothing. The monitor's vehicle questions.
#include <gtest/gtest.h>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/character/PlayerNavigator.h"
#include "game/traffic/jobs/PlayerFiretruckControl.h"
#include "game/traffic/garbage/PlayerGarbageTruckControl.h"
#include "tests/game/vehicles/VehicleScene.h"

using namespace engine;

namespace playertest {
namespace {

class PlayerNavigatorTest : public vehicletest::VehicleScene {
protected:
    void SetUpCarAndPlayer() {
        NavMeshBuildSource floor;
        floor.shape = NavMeshBuildSourceShape::Box;
        floor.transform = Matrix4x4::TRS({0, -0.5f, 0}, Quaternion::identity, Vector3::one);
        floor.size = {60, 1, 60};
        NavMeshBuildSettings settings;
        settings.voxelSize = 0.2f;
        settings.tileSize = 32;
        ASSERT_NE(NavMeshBuilder::BuildNavMesh({floor}, settings), nullptr);
        car = MakeCar("Sedan", {4, 0, 10});
        ASSERT_NE(car, nullptr);
        MakePlayer({0, 0, 0});
        navigator = player->GetComponent<game::PlayerNavigator>();
        ASSERT_NE(navigator, nullptr);
        navigator->OnReachTargetHandle.Add(game::Delegate<>(player, [this] { ++reports; }));
        Seconds(0.5f);
    }
    bool Seated() { return CarDriverOf(player)->SittingInVehicle(); }

    GameObject* car = nullptr;
    game::PlayerNavigator* navigator = nullptr;
    int reports = 0;
};

TEST_F(PlayerNavigatorTest, TheVehicleButtonRunsThePlayerToTheSensedCarsHandleAndInto) {
    SetUpCarAndPlayer();
    Press(KeyCode::F);
    Step(kFrame);
    Release(KeyCode::F);
    ASSERT_TRUE(navigator->Navigating());
    EXPECT_TRUE(navigator->enabled());
    EXPECT_EQ(navigator->Target(), Hub(car)->handleTrigger->transform());
    // The stick in the first half second does not stop the run.
    Press(KeyCode::D);
    Seconds(0.2f);
    Release(KeyCode::D);
    EXPECT_TRUE(navigator->Navigating());

    ASSERT_TRUE(Until([&] { return reports > 0; }, 20));
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(navigator->Navigating());
    EXPECT_FALSE(navigator->enabled());
    EXPECT_TRUE(CarDriverOf(player)->Running());
    EXPECT_TRUE(Until([&] { return Seated(); }, 8));
}

TEST_F(PlayerNavigatorTest, TheStickStopsTheRunAfterItsFirstHalfSecond) {
    SetUpCarAndPlayer();
    navigator->NavigateToVehicle();
    ASSERT_TRUE(navigator->Navigating());
    Seconds(0.6f);
    Press(KeyCode::W);
    Step(kFrame);
    Release(KeyCode::W);
    EXPECT_FALSE(navigator->Navigating());
    EXPECT_EQ(reports, 0);
}

TEST_F(PlayerNavigatorTest, ACarThatDrivesOffEndsTheRunAfterTwentySecondsAndNothingStarts) {
    SetUpCarAndPlayer();
    navigator->NavigateToVehicle();
    ASSERT_TRUE(navigator->Navigating());
    // Gone where no walk can follow: its handle is out of reach for good.
    car->GetComponent<Rigidbody>()->SetIsKinematic(true);
    car->transform()->SetPosition({25, 30, 25});
    Seconds(19.5f);
    EXPECT_TRUE(navigator->Navigating());
    EXPECT_EQ(reports, 0);
    Seconds(1);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(navigator->Navigating());
    EXPECT_FALSE(CarDriverOf(player)->Running());  // the drivers found no contact with the target handle
}

TEST_F(PlayerNavigatorTest, TheMonitorAnswersForTheCarDriversVehicle) {
    SetUpCarAndPlayer();
    auto* monitor = player->GetComponent<game::PlayerMonitor>();
    EXPECT_EQ(monitor->GetVehicle(), nullptr);
    EXPECT_FALSE(monitor->SittingInVehicle());

    GameObject* truck = MakeCar("Sedan", {-8, 0, 0});
    game::VehicleComponents* hub = Hub(truck);
    hub->playerFiretruckControl = truck->AddComponent<game::PlayerFiretruckControl>();
    hub->playerGarbageTruckControl = truck->AddComponent<game::PlayerGarbageTruckControl>();
    player->transform()->SetPosition(AtHandle(hub->handleTrigger));
    Seconds(0.3f);
    CarDriverOf(player)->Run(false, false, false);
    // As soon as the car driver has the truck, seated or not.
    EXPECT_EQ(monitor->GetVehicle(), hub);
    EXPECT_TRUE(monitor->UsingFiretruck());
    EXPECT_FALSE(monitor->UsingGarbageTruck());
    ASSERT_TRUE(Until([&] { return Seated(); }, 8));
    EXPECT_TRUE(monitor->SittingInVehicle());
    EXPECT_TRUE(monitor->UsingGarbageTruck());
    EXPECT_LT(monitor->GetDistance(player->transform()->position() + Vector3(3, 4, 0)) - 5.0f, 1e-4f);
}

}  // namespace
}  // namespace playertest
