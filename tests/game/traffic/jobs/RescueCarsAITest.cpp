// The AI ambulance and fire truck on a lane of a road built in code: the ambulance drives only to dead
// humans (not skeletons), stops 18.5 metres short and lets its paramedic out 3 seconds later with the siren
// still on; the fire truck drives to a burning wreck, sprays it out from 15 metres and drives on.
#include <gtest/gtest.h>

#include "game/core/health/Health.h"
#include "game/core/services/Tags.h"
#include "game/traffic/driving/SkidBrake.h"
#include "game/traffic/jobs/AmbulanceAI.h"
#include "game/traffic/jobs/FiretruckAI.h"
#include "game/traffic/jobs/FiretruckCannon.h"
#include "game/traffic/jobs/SireneController.h"
#include "game/vehicles/damage/FireManager.h"
#include "tests/game/traffic/jobs/ServiceCarScene.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::AIVehicleMode;

using RescueCarsAITest = traffictest::ServiceCarScene;

TEST_F(RescueCarsAITest, AnAmbulancePassesASkeletonAndStopsShortOfADeadManToLetItsParamedicOut) {
    GameObject* skeleton = Make("Skeleton");
    skeleton->SetTag(game::Tags::Skeleton);
    skeleton->transform()->SetPosition({2, 0, 40});
    GameObject* car = Car("Ambulance", {2, 0.1f, 10});
    auto* ai = car->GetComponent<game::AmbulanceAI>();
    auto* aiModes = car->GetComponentInChildren<game::AIVehicleModesHandler>();
    auto* sirene = car->GetComponentInChildren<game::SireneController>(true);
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(sirene, nullptr);
    // The monitor lists bodies at 5 s, the ambulance searches at 6 s and 12 s.
    Seconds(6.5f);
    EXPECT_FALSE(ai->DeathTarget().IsValid()) << "a skeleton is no patient";
    EXPECT_EQ(aiModes->mode, AIVehicleMode::Common);
    EXPECT_FALSE(sirene->Running());

    GameObject* man = Make("Dead man");
    man->SetTag(game::Tags::Enemy);
    man->transform()->SetPosition({car->transform()->position().x, 0, car->transform()->position().z + 45});
    auto* health = man->AddComponent<game::Health>();
    health->ApplyDamage(10000, 0, nullptr);
    ASSERT_TRUE(health->Dead());
    Seconds(6);  // listed at 10 s, found at 12 s
    ASSERT_TRUE(ai->DeathTarget().IsValid());
    EXPECT_EQ(aiModes->mode, AIVehicleMode::Target);
    EXPECT_TRUE(sirene->Running());

    auto* brake = car->GetComponentInChildren<game::SkidBrake>();
    for (int i = 0; i < 1000 && !brake->IsBreaking(); ++i)
        Step(0.02f);
    ASSERT_TRUE(brake->IsBreaking()) << "stopping";
    const float stoppedAt = Vector3::Distance(car->transform()->position(), man->transform()->position());
    EXPECT_LT(stoppedAt, 18.5f);
    EXPECT_GT(stoppedAt, 15.0f) << "as soon as he was within 18.5 m";
    Seconds(2.9f);
    EXPECT_FALSE(ai->DriverIsGettingOut());
    Seconds(0.2f);
    EXPECT_TRUE(ai->DriverIsGettingOut()) << "the paramedic gets out 3 s after the stop";
    EXPECT_TRUE(sirene->Running()) << "the siren runs on while it waits";
    EXPECT_LT(Speed(car), 0.5f);
}

TEST_F(RescueCarsAITest, AFireTruckDrivesToABurningWreckSpraysItOutAndDrivesOn) {
    GameObject* truck = Car("FireTruck", {2, 0.1f, 10});
    GameObject* wreck = engine::Instantiate(engine::Resources::Load<GameObject>("Vehicles/SedanWreck"),
                                            Vector3(2, 0.1f, 50), engine::Quaternion::identity);
    auto* fire = wreck->GetComponent<game::FireManager>();
    ASSERT_NE(fire, nullptr);
    ASSERT_TRUE(fire->IsInFire());
    auto* ai = truck->GetComponent<game::FiretruckAI>();
    auto* aiModes = truck->GetComponentInChildren<game::AIVehicleModesHandler>();
    auto* sirene = truck->GetComponentInChildren<game::SireneController>(true);
    auto* cannon = truck->GetComponentInChildren<game::Firetruck::Cannon>(true);
    ASSERT_TRUE(ai && sirene && cannon);
    // The monitor lists fires at 4 s, the truck searches every 2 s.
    Seconds(6.5f);
    ASSERT_EQ(ai->TargetFire(), fire);
    EXPECT_EQ(aiModes->mode, AIVehicleMode::Target);
    EXPECT_TRUE(sirene->Running());

    bool sprayedFromAfar = false;
    for (int i = 0; i < 30 * 50 && fire->IsInFire(); ++i) {
        Step(0.02f);
        if (cannon->Shooting())
            sprayedFromAfar |=
                Vector3::Distance(truck->transform()->position(), wreck->transform()->position()) >
                game::FiretruckAI::SprayDistance;
    }
    EXPECT_FALSE(fire->IsInFire()) << "put out";
    EXPECT_FALSE(sprayedFromAfar) << "the jet starts within 15 m";
    EXPECT_LT(Vector3::Distance(truck->transform()->position(), wreck->transform()->position()), 15.0f);
    // The fires' list keeps it until its next pass (4 s), the truck's search follows within 2 s.
    Seconds(6.5f);
    EXPECT_EQ(ai->TargetFire(), nullptr);
    EXPECT_EQ(aiModes->mode, AIVehicleMode::Common) << "back in lane following";
    EXPECT_FALSE(sirene->Running());
    EXPECT_FALSE(cannon->Shooting());
}

}  // namespace
