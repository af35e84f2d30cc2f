// Playtests on the generated city: passenger fares. The player takes the wheel of a taxi or of the bus
// parked on the park's lawn; 4 seconds on a customer waits at a spot more than 100 metres away. The vehicle
// stopped beside him (the drives there left out), he walks to its passenger door and gets in; the job names
// his destination with its fare, and stopped there he gets out and the fare is paid.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Find.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/traffic/jobs/TaxiDispatching.h"
#include "game/traffic/jobs/TaxiSpot.h"
#include "game/traffic/jobs/TaxiSpots.h"
#include "game/ui/hud/MissionLabel.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/hub/VehiclePrefabId.h"
#include "tests/game/content/CityJobsScene.h"

namespace contenttest {
namespace {

using engine::GameObject;
using engine::Vector3;

class CityTaxiJobTest : public CityJobsScene {
protected:
    // Beside the spot in the road, its passenger side to the curb.
    void StopAt(GameObject* vehicle, const game::TaxiSpot* spot) {
        const engine::Transform* t = spot->transform();
        Place(vehicle, t->position() + t->forward() * 2.6f - Vector3(0, t->position().y, 0),
              t->eulerAngles().y + 90.0f);
    }
    std::string JobLine() {
        return engine::FindObjectOfType<game::MissionLabel>(true)
            ->GetComponentInChildren<engine::Text>(true)
            ->text();
    }
    static std::string Text(int id) { return game::LocalizationManager::Instance().GetText(id); }

    // From the order to the pay, with the player at the vehicle's wheel; the order's and the destination's
    // texts and the map icon the job shows.
    void PlayFare(GameObject* vehicle, int orderText, engine::Transform* GetIcon(game::MiniMap*)) {
        const int money = Money();
        auto* spots = game::ServiceLocator::Get<game::TaxiSpots>();
        auto* missions = game::ServiceLocator::Get<game::MissionManager>();
        auto* map = engine::FindObjectOfType<game::MiniMap>(true);
        auto* job = vehicle->GetComponent<game::TaxiDispatching>();
        ASSERT_TRUE(spots && missions && map && job);
        Seconds(4.5f);
        game::TaxiSpot* pickup = spots->TargetSpot();
        ASSERT_NE(pickup, nullptr);
        EXPECT_TRUE(pickup->IsWaiter());
        EXPECT_TRUE(missions->CompareMission(job->MissionKey()));
        EXPECT_EQ(JobLine(), Text(orderText));
        EXPECT_TRUE(GetIcon(map)->gameObject()->activeSelf()) << "its map icon";
        EXPECT_GT(Vector3::Distance(pickup->transform()->position(), player->transform()->position()),
                  100.0f);
        ASSERT_NE(pickup->WaitingCustomer(), nullptr) << "a customer from the pool waits there";
        GameObject* customer = pickup->WaitingCustomer();

        auto* components = vehicle->GetComponent<game::VehicleComponents>();
        StopAt(vehicle, pickup);
        for (int i = 0; i < 40 * 50 && !components->passenger; ++i)
            Step(0.02f);
        ASSERT_NE(components->passenger, nullptr) << "he got in";
        EXPECT_EQ(components->passenger->gameObject(), customer);
        Seconds(2.5f);
        game::TaxiSpot* destination = spots->TargetSpot();
        ASSERT_NE(destination, nullptr);
        ASSERT_TRUE(spots->TargetIsDestination());
        EXPECT_EQ(JobLine(), Text(5011));
        const float d =
            Vector3::Distance(pickup->transform()->position(), destination->transform()->position());
        const int fare = static_cast<int>(std::ceil(d / 5.0f));
        EXPECT_EQ(missions->GetRewards(), fare);

        StopAt(vehicle, destination);
        for (int i = 0; i < 20 * 50 && missions->CompareMission(job->MissionKey()); ++i)
            Step(0.02f);
        Seconds(3);
        EXPECT_EQ(components->passenger, nullptr) << "he got out";
        EXPECT_EQ(Money(), money + fare) << "paid";
    }
};

TEST_F(CityTaxiJobTest, ACustomerIsPickedUpAndDroppedAndTheFareIsPaid) {
    ASSERT_NE(player, nullptr);
    GameObject* taxi = TakeNew("Vehicles/Taxi");
    ASSERT_TRUE(player->GetComponent<game::CarDriver>()->SittingInVehicle());
    PlayFare(taxi, 5013, [](game::MiniMap* map) { return map->taxiTargetIcon.get(); });
}

// The bus stands on its wheels on the lawn north of the start; at its wheel the player drives a fare with
// the bus stop's text and icon.
TEST_F(CityTaxiJobTest, TheParkedBusTakesAPassengerFromTheBusStop) {
    ASSERT_NE(player, nullptr);
    GameObject* bus = nullptr;
    for (auto* id : engine::FindObjectsOfType<game::VehiclePrefabId>())
        if (id->tid == "Bus")
            bus = id->gameObject();
    ASSERT_NE(bus, nullptr) << "a bus in the city";
    Seconds(2);
    const Vector3 start = player->transform()->position();
    const Vector3 at = bus->transform()->position();
    EXPECT_LT(Vector3::Distance(at, start), 25.0f) << "near the start";
    EXPECT_NEAR(at.y, start.y, 0.5f) << "on its wheels on the lawn";
    EXPECT_LT(bus->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 0.1f) << "standing";
    EXPECT_GT(bus->transform()->up().y, 0.99f) << "upright";

    // He steps up to the driver's door and gets in, as with the HUD's button.
    auto* driver = player->GetComponent<game::CarDriver>();
    const engine::Transform* handle =
        bus->GetComponent<game::VehicleComponents>()->handleTrigger->transform();
    player->transform()->SetPosition(handle->position() + Vector3(0, 0.1f, 0));
    Seconds(0.5f);
    ASSERT_TRUE(driver->Runnable(false)) << "at the bus's door";
    driver->Run(false, false, false);
    for (int i = 0; i < 10 * 50 && !driver->SittingInVehicle(); ++i)
        Step(0.02f);
    ASSERT_TRUE(driver->SittingInVehicle());
    PlayFare(bus, 5018, [](game::MiniMap* map) { return map->busStopTargetIcon.get(); });
}

}  // namespace
}  // namespace contenttest
