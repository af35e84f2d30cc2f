// Playtest on the generated city: a taxi fare. The player takes the wheel of a taxi; 4 seconds on a
// customer waits at a spot more than 100 metres away. The taxi stopped beside him (the drives there left
// out), he walks to its passenger door and gets in; the job names his destination with its fare, and
// stopped there he gets out and the fare is paid.
#include <gtest/gtest.h>

#include <cmath>

#include "game/gameplay/missions/MissionManager.h"
#include "game/traffic/jobs/TaxiDispatching.h"
#include "game/traffic/jobs/TaxiSpot.h"
#include "game/traffic/jobs/TaxiSpots.h"
#include "tests/game/content/CityJobsScene.h"

namespace contenttest {
namespace {

using engine::GameObject;
using engine::Vector3;

class CityTaxiJobTest : public CityJobsScene {
protected:
    // Beside the spot in the road, its passenger side to the curb.
    void StopAt(GameObject* taxi, const game::TaxiSpot* spot) {
        const engine::Transform* t = spot->transform();
        Place(taxi, t->position() + t->forward() * 2.6f - Vector3(0, t->position().y, 0),
              t->eulerAngles().y + 90.0f);
    }
};

TEST_F(CityTaxiJobTest, ACustomerIsPickedUpAndDroppedAndTheFareIsPaid) {
    ASSERT_NE(player, nullptr);
    const int money = Money();
    GameObject* taxi = TakeNew("Vehicles/Taxi");
    ASSERT_TRUE(player->GetComponent<game::CarDriver>()->SittingInVehicle());
    auto* spots = game::ServiceLocator::Get<game::TaxiSpots>();
    auto* missions = game::ServiceLocator::Get<game::MissionManager>();
    auto* job = taxi->GetComponent<game::TaxiDispatching>();
    ASSERT_NE(spots, nullptr);
    Seconds(4.5f);
    game::TaxiSpot* pickup = spots->TargetSpot();
    ASSERT_NE(pickup, nullptr);
    EXPECT_TRUE(pickup->IsWaiter());
    EXPECT_TRUE(missions->CompareMission(job->MissionKey()));
    EXPECT_GT(Vector3::Distance(pickup->transform()->position(), player->transform()->position()), 100.0f);
    ASSERT_NE(pickup->WaitingCustomer(), nullptr) << "a customer from the pool waits there";
    GameObject* customer = pickup->WaitingCustomer();

    auto* components = taxi->GetComponent<game::VehicleComponents>();
    StopAt(taxi, pickup);
    for (int i = 0; i < 40 * 50 && !components->passenger; ++i)
        Step(0.02f);
    ASSERT_NE(components->passenger, nullptr) << "he got in";
    EXPECT_EQ(components->passenger->gameObject(), customer);
    Seconds(2.5f);
    game::TaxiSpot* destination = spots->TargetSpot();
    ASSERT_NE(destination, nullptr);
    ASSERT_TRUE(spots->TargetIsDestination());
    const float d = Vector3::Distance(pickup->transform()->position(), destination->transform()->position());
    const int fare = static_cast<int>(std::ceil(d / 5.0f));
    EXPECT_EQ(missions->GetRewards(), fare);

    StopAt(taxi, destination);
    for (int i = 0; i < 20 * 50 && missions->CompareMission(job->MissionKey()); ++i)
        Step(0.02f);
    Seconds(3);
    EXPECT_EQ(components->passenger, nullptr) << "he got out";
    EXPECT_EQ(Money(), money + fare) << "paid";
}

}  // namespace
}  // namespace contenttest
