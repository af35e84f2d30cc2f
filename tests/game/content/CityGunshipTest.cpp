// The enemy gunship on the generated city: the player, wanted at three stars on a street of the north-west
// circuit, sees its gunship come into the air and fly the route; it fires at him and his health falls;
// shot down it falls, explodes and leaves its burned wreck; below three stars the circuit switches off.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "game/ai/enemies/EnemyExplosion.h"
#include "game/core/health/Health.h"
#include "game/core/services/Tags.h"
#include "game/player/status/CrimeManager.h"
#include "game/player/weapons/WeaponLauncher.h"
#include "game/vehicles/aircraft/SplineCircuit.h"
#include "tests/game/content/CityGameScene.h"

using namespace engine;
using namespace game;

namespace {

class CityGunshipTest : public contenttest::CityGameScene {};

TEST_F(CityGunshipTest, AtThreeStarsTheCircuitsGunshipFliesFiresAndIsShotDownLeavingItsWreck) {
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    auto* crime = ServiceLocator::Get<CrimeManager>();
    auto* health = player->GetComponent<Health>();
    GameObject* circuitObject = GameObject::Find("Helicopter Circuit North-West");
    ASSERT_TRUE(crime && health && circuitObject);
    auto* circuit = circuitObject->GetComponent<SplineCircuit>();
    GameObject* route = circuit->spline.get();
    // Held by reference: the gunship is destroyed when it explodes.
    Ref<GameObject> gunship = circuit->vehicle.get();
    ASSERT_TRUE(route && gunship);
    Step(0.05f, 20);
    EXPECT_FALSE(gunship->activeSelf()) << "nobody is wanted yet";

    // On the sidewalk of the circuit's eastern street, 60 m from its middle, wanted at three stars.
    player->transform()->SetPosition({-55.0f, 0.17f, 130.0f});
    crime->SetCrime(400);
    ASSERT_TRUE(Until([&] { return gunship->activeSelf(); }, 9.0f, 0.05f)) << "checks come every 8 s";
    EXPECT_EQ(crime->StarCount(), 3);
    EXPECT_TRUE(route->activeSelf());

    // It flies its route 25 m up.
    auto* follower = gunship->GetComponent<SplineFollower>();
    ASSERT_NE(follower, nullptr);
    const Vector3 start = gunship->transform()->position();
    Step(0.05f, 40);
    const Vector3 flown = gunship->transform()->position();
    EXPECT_NEAR(flown.y, 25.0f, 1.0f);
    EXPECT_GT(Vector3::Distance(start, flown), 20.0f);
    EXPECT_LT(Vector3::Distance(flown, follower->spline->SampleAtDistance(follower->distance()).position),
              0.1f);

    // Coming up the street it fires at him.
    auto* gun = gunship->transform()->Find("Nose Gun")->GetComponentInChildren<WeaponLauncher>();
    ASSERT_NE(gun, nullptr);
    const float before = health->GetCurrentHealth();
    bool hurt = false;
    for (float t = 0.0f; t < 40.0f && !hurt; t += 0.05f) {
        crime->SetCrime(400);  // stays wanted
        Step(0.05f);
        hurt = health->GetCurrentHealth() < before && gun->Ammo < gun->AmmoMax;
    }
    EXPECT_TRUE(hurt) << "health " << health->GetCurrentHealth() << " of " << before << ", gun magazine "
                      << gun->Ammo;

    // Shot down: it falls, explodes and leaves its burned wreck.
    Ref<GameObject> wreck = gunship->GetComponent<EnemyExplosion>()->burnedObject.get();
    ASSERT_NE(wreck, nullptr);
    gunship->GetComponent<Health>()->ApplyDamage(5000.0f, 0, player);
    ASSERT_TRUE(Until([&] { return !gunship; }, 8.0f, 0.05f)) << "it explodes";
    ASSERT_TRUE(wreck);
    EXPECT_TRUE(wreck->activeInHierarchy());
    EXPECT_EQ(wreck->transform()->parent(), nullptr);
    EXPECT_LT(wreck->transform()->position().y, 20.0f) << "it fell before it blew up";
    EXPECT_FALSE(circuit->vehicle) << "the circuit's gunship is gone";

    // Below three stars the circuit switches off.
    crime->SetCrime(0);
    EXPECT_TRUE(Until([&] { return !route->activeSelf(); }, 9.0f, 0.05f));
}

}  // namespace
