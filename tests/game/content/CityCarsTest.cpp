// The parked cars of the generated game scene: one stands at the curb behind the player's start a few
// seconds in; shot to pieces it burns, explodes into a wreck that is gone 45 s later; driven fast into a
// person, it knocks him down and hurts him.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/traffic/car/CarController.h"
#include "game/vehicles/damage/VehicleExplosion.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/support/Characters.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

class CityCarsTest : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
    CityCarsTest() {
        PlayerPrefs::SetStore(&store);
        ServiceLocator::Reset();
        SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f, 2);
    }
    ~CityCarsTest() override {
        ServiceLocator::Reset();
        PlayerPrefs::SetStore(nullptr);
    }

    void Seconds(float seconds) { Step(0.02f, static_cast<int>(seconds / 0.02f + 0.5f)); }

    // The parked car nearest the player once the parked-car spawner has filled the places around him.
    VehicleComponents* NearestParkedCar() {
        player = GameObject::FindWithTag(Tags::Player);
        if (!player)
            return nullptr;
        Seconds(3);
        VehicleComponents* nearest = nullptr;
        for (VehicleComponents* car : FindObjectsOfType<VehicleComponents>()) {
            if (car->type != VehicleType::Car)
                continue;
            const float d = Vector3::Distance(car->transform()->position(), player->transform()->position());
            if (!nearest ||
                d < Vector3::Distance(nearest->transform()->position(), player->transform()->position()))
                nearest = car;
        }
        return nearest;
    }

    PreferenceStore store;
    GameObject* player = nullptr;
};

TEST_F(CityCarsTest, AParkedCarShotToPiecesBurnsExplodesAndItsWreckIsRemoved) {
    VehicleComponents* car = NearestParkedCar();
    ASSERT_NE(car, nullptr);
    EXPECT_LT(Vector3::Distance(car->transform()->position(), player->transform()->position()), 12.0f);
    auto* health = car->GetComponent<Health>();
    auto* explosion = car->GetComponent<VehicleExplosion>();
    ASSERT_TRUE(health && explosion);
    const Vector3 parked = car->transform()->position();
    auto shoot = [&](float fraction) {
        health->ApplyDamage(health->GetCurrentHealthNumeric() - fraction * health->maxHealth,
                            DamageTypes::Shot, player);
        Seconds(0.1f);
    };
    shoot(0.5f);
    EXPECT_TRUE(explosion->engineFire1->activeSelf());
    shoot(0.2f);
    EXPECT_TRUE(explosion->engineFire2->activeSelf());
    Ref<GameObject> carObject = car->gameObject();
    shoot(0.0f);
    EXPECT_FALSE(carObject);
    GameObject* wreck = GameObject::Find("SedanWreck(Clone)");  // the taxi's and police car's too
    ASSERT_NE(wreck, nullptr);
    EXPECT_LT(Vector3::Distance(wreck->transform()->position(), parked), 1.0f);
    Ref<GameObject> kept = wreck;
    Seconds(44);
    EXPECT_TRUE(kept);
    Seconds(2);
    EXPECT_FALSE(kept);
}

// Parked and left alone, a car rests on its wheels: asleep, with its springs carrying its whole weight (not
// hung on them higher than it would stand once driven).
TEST_F(CityCarsTest, AParkedCarAtRestStandsOnItsWheels) {
    VehicleComponents* car = NearestParkedCar();
    ASSERT_NE(car, nullptr);
    Seconds(2);
    auto* body = car->GetComponent<Rigidbody>();
    auto* controller = car->GetComponent<CarController>();
    ASSERT_TRUE(body && controller);
    EXPECT_TRUE(body->IsSleeping());
    float carried = 0.0f;
    for (const auto& wheel : controller->WheelColliders()) {
        ASSERT_TRUE(wheel);
        EXPECT_TRUE(wheel->isGrounded()) << wheel->gameObject()->name();
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        carried += hit.force;
    }
    const float weight = body->mass() * -Physics::gravity().y;
    EXPECT_NEAR(carried, weight, 0.03f * weight);
}

TEST_F(CityCarsTest, APersonHitByAFastCarFallsAndIsHurt) {
    VehicleComponents* car = NearestParkedCar();
    ASSERT_NE(car, nullptr);
    CarDriver* driver = player->GetComponent<CarDriver>();
    ASSERT_NE(driver, nullptr);
    driver->RunDirectlySitting(car);
    Seconds(0.5f);
    ASSERT_TRUE(driver->SittingInVehicle());
    const Vector3 ahead = car->transform()->position() + car->transform()->forward() * 12.0f;
    GameObject* person = Instantiate(test_support::Characters::Pedestrian(), ahead, Quaternion::identity);
    Seconds(0.5f);
    auto* health = person->GetComponent<Health>();
    const float before = health->GetCurrentHealthNumeric();
    car->GetComponent<Rigidbody>()->SetVelocity(car->transform()->forward() * 12.0f);  // 43 km/h
    Seconds(1.5f);
    EXPECT_TRUE(person->GetComponent<RagdollHelper>()->Ragdolled());
    EXPECT_LT(health->GetCurrentHealthNumeric(), before);
}

}  // namespace
