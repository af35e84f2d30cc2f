// The police car on a lane of a road built in code: the siren's two lights, the forced brake in lane
// following, a wanted player's pursuit (braking, siren, the officer sent out) and the drive to a skeleton.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/ai/monitors/DeathEnemiesMonitor.h"
#include "game/ai/npc/AIScanner.h"
#include "game/core/services/Tags.h"
#include "game/player/status/CrimeManager.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/driving/SkidBrake.h"
#include "game/traffic/jobs/PoliceCarAI.h"
#include "game/traffic/jobs/SireneController.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/traffic/jobs/ServiceCarScene.h"

namespace {

using engine::Vector3;
using game::AIVehicleMode;

using PoliceCarTest = traffictest::ServiceCarScene;

// The fade is a triangle wave of two seconds: red climbs from 0 to 1 in the first second and falls
// back to 0 in the next, while blue holds the rest up to 1. The samples at 0.5 s and 1.5 s both
// read 0.5, once rising and once falling. At this slope the tolerance of 0.03 equals 0.03 s of
// fade.
TEST_F(PoliceCarTest, TheSirensLightsFadeAgainstEachOther) {
    engine::GameObject* siren = Make("Siren");
    auto* sirene = siren->AddComponent<game::SireneController>();
    sirene->light1 = Make("Red", siren)->AddComponent<engine::Light>();
    sirene->light2 = Make("Blue", siren)->AddComponent<engine::Light>();
    for (const auto& [at, red] :
         {std::pair{0.5f, 0.5f}, std::pair{1.0f, 1.0f}, std::pair{1.5f, 0.5f}, std::pair{2.0f, 0.0f}}) {
        StepTo(at);
        EXPECT_NEAR(sirene->light1->intensity(), red, 0.03f) << at;
        EXPECT_NEAR(sirene->light2->intensity(), 1.0f - red, 0.03f) << at;
    }
    sirene->Stop();
    EXPECT_FALSE(sirene->Running());
}

TEST_F(PoliceCarTest, AForcedBrakeStopsALaneFollowingCar) {
    engine::GameObject* car = Car("Sedan", {2, 0.1f, 5});
    Seconds(6);
    ASSERT_GT(Speed(car), 5.0f) << "under way";
    // The brake is asked for 5 s. The first check comes after 4 s, while it still holds, and the
    // second after 8 s, which leaves the car 3 s to pick up speed by itself.
    car->GetComponentInChildren<game::SkidBrake>()->ForceBrake(5);
    Seconds(4);
    EXPECT_LT(Speed(car), 0.5f);
    Seconds(4);
    EXPECT_GT(Speed(car), 1.0f) << "off again once the brake is over";
}

TEST_F(PoliceCarTest, APoliceCarThatTracksAPlayerWithThreeStarsStopsAndSendsItsOfficerOut) {
    engine::GameObject* car = Car("Police", {2, 0.1f, 5});
    auto* ai = car->GetComponent<game::PoliceCarAI>();
    auto* scanner = car->GetComponentInChildren<game::AIScanner>();
    auto* brake = car->GetComponentInChildren<game::SkidBrake>();
    auto* sirene = car->GetComponentInChildren<game::SireneController>(true);
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(scanner, nullptr);
    ASSERT_NE(sirene, nullptr);
    // The track to the player is set by hand with the scanner switched off, so from here on the
    // wanted level is what the test varies.
    scanner->SetEnabled(false);
    scanner->SetHasTrackToPlayer(true);
    Seconds(4);
    crime->SetCrime(25);  // two stars: nothing
    Seconds(1);
    EXPECT_FALSE(brake->IsBreaking());
    EXPECT_FALSE(sirene->Running());
    // With the scene's thresholds of 10, 20 and 30, a value of 25 passes two and 35 passes three.
    // The level does not cool down in this scene, so the third star stays for the rest of the
    // test.
    crime->SetCrime(35);
    Seconds(0.1f);
    EXPECT_TRUE(brake->IsBreaking());
    EXPECT_TRUE(sirene->Running());
    // This check falls 2.9 s after the third star and the next one 3.1 s after it, so the
    // officer's exit is pinned to about three seconds.
    Seconds(2.8f);
    EXPECT_FALSE(ai->DriverIsGettingOut());
    Seconds(0.2f);
    EXPECT_TRUE(ai->DriverIsGettingOut());
    EXPECT_LT(Speed(car), 0.5f);
}

TEST_F(PoliceCarTest, APoliceCarDrivesToABodyWithItsSirenAndStopsNearIt) {
    engine::GameObject* victim = Make("Skeleton");
    victim->SetTag(game::Tags::Skeleton);
    victim->transform()->SetPosition({2, 0, 60});
    engine::GameObject* car = Car("Police", {2, 0.1f, 30});
    auto* ai = car->GetComponent<game::PoliceCarAI>();
    auto* aiModes = car->GetComponentInChildren<game::AIVehicleModesHandler>();
    auto* sirene = car->GetComponentInChildren<game::SireneController>(true);
    car->GetComponentInChildren<game::AIScanner>()->SetEnabled(false);
    Seconds(7.5f);  // the monitor lists it at 5 s, the car searches at 2 s and 7 s
    ASSERT_TRUE(ai->DeathTarget().IsValid());
    EXPECT_EQ(aiModes->mode, AIVehicleMode::Target);
    EXPECT_TRUE(sirene->Running());
    // At most 1000 steps of 0.02 s, or 20 s, are given for the drive. Leaving the loop at the exit
    // itself means the distance below is measured at that moment.
    for (int i = 0; i < 1000 && !ai->DriverIsGettingOut(); ++i)
        Step(0.02f);
    ASSERT_TRUE(ai->DriverIsGettingOut());
    const float left = Vector3::Distance(car->transform()->position(), victim->transform()->position());
    // The car starts 30 m from the body, so passing the 21 m bound takes at least 9 m of driving.
    EXPECT_LT(left, 17.0f + 4.0f);
    EXPECT_FALSE(ai->DeathTarget().IsValid());
}

}  // namespace
