// The sedan's engine fire by health, putting it out, the fire truck's cooling, and the explosion at zero
// health: the wreck in the car's place, the occupants (also one still walking to the handle) thrown out and
// killed, the wreck removed after 45 s; a car crushed by a tank burning in its own shape.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/traffic/car/CarController.h"
#include "game/vehicles/damage/FireManager.h"
#include "game/vehicles/damage/VehicleExplosion.h"
#include "game/vehicles/damage/WreckDestroyer.h"
#include "tests/game/vehicles/VehicleScene.h"

using namespace engine;

namespace vehicletest {
namespace {

class VehicleExplosionTest : public VehicleScene {
protected:
    void SetUpCar() {
        car = MakeCar("Sedan", {0, 0, 6});
        ASSERT_NE(car, nullptr);
        health = car->GetComponent<game::Health>();
        explosion = car->GetComponent<game::VehicleExplosion>();
        fire = car->GetComponent<game::FireManager>();
        ASSERT_TRUE(health && explosion && fire);
        Seconds(0.5f);
    }
    // Takes the health to the fraction with one hit.
    void HurtTo(float fraction) {
        health->ApplyDamage(health->GetCurrentHealthNumeric() - fraction * health->maxHealth,
                            game::DamageTypes::Shot, nullptr);
        Step(kFrame);
    }
    bool Small() const { return explosion->engineFire1->activeSelf(); }
    bool Big() const { return explosion->engineFire2->activeSelf(); }

    GameObject* car = nullptr;
    game::Health* health = nullptr;
    game::VehicleExplosion* explosion = nullptr;
    game::FireManager* fire = nullptr;
};

TEST_F(VehicleExplosionTest, TheEngineFireGrowsAsTheHealthFalls) {
    SetUpCar();
    struct Case {
        float fraction;
        bool small, big;
    };
    for (const Case& c : {Case{0.9f, false, false}, Case{0.5f, true, false}, Case{0.2f, false, true}}) {
        HurtTo(c.fraction);
        EXPECT_EQ(Small(), c.small) << c.fraction;
        EXPECT_EQ(Big(), c.big) << c.fraction;
        EXPECT_EQ(fire->IsInFire(), c.small || c.big);
    }
}

TEST_F(VehicleExplosionTest, APutOutFireStaysOutUntilAHitThatCameLessThanASecondBefore) {
    SetUpCar();
    HurtTo(0.5f);
    ASSERT_TRUE(Small());
    Seconds(2);
    explosion->CoolDownFire();
    Seconds(0.5f);
    EXPECT_FALSE(fire->IsInFire());  // the hit was 2.5 s before

    HurtTo(0.45f);
    Seconds(0.5f);
    explosion->CoolDownFire();  // the hit half a second before relights it at the next evaluation
    Step(kFrame);
    EXPECT_TRUE(Small());
}

TEST_F(VehicleExplosionTest, ThreeSecondsOfWaterPutTheFireOutAcrossPausesWhileItBurns) {
    SetUpCar();
    HurtTo(0.5f);
    auto water = [&](float seconds) {
        bool out = false;
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            out = fire->CoolDown(kFrame) || out;
            Step(kFrame);
        }
        return out;
    };
    EXPECT_FALSE(water(2));
    Seconds(1);
    EXPECT_TRUE(water(1.02f));
    EXPECT_FALSE(fire->IsInFire());
    EXPECT_LT(fire->CurrentExtinguishDuration(), 0.0f);
}

TEST_F(VehicleExplosionTest, AtZeroHealthTheCarExplodesIntoAWreckAndEverybodyInItDies) {
    SetUpCar();
    GameObject* npc = MakePedestrian({10, 0, 0});
    CarDriverOf(npc)->RunDirectlySitting(Hub(car));
    MakePlayer(AtHandle(Hub(car)->handleTrigger) + Vector3(-1.5f, 0, 0), 90);
    Seconds(0.3f);
    player->transform()->SetPosition(AtHandle(Hub(car)->handleTrigger));
    Seconds(0.3f);
    CarDriverOf(player)->Run(false, false, false);
    ASSERT_TRUE(CarDriverOf(player)->MovingTowardVehicleHandle());
    car->GetComponent<Rigidbody>()->SetVelocity({0, 0, 2});

    Ref<GameObject> carRef = car;
    health->Kill(game::DamageTypes::Shot);
    Step(kFrame);
    // The car is gone at the end of the frame it exploded in, its wreck in its place.
    EXPECT_FALSE(carRef);
    GameObject* wreck = GameObject::Find("SedanWreck(Clone)");
    ASSERT_NE(wreck, nullptr);
    EXPECT_NEAR(wreck->transform()->position().z, 6.0f, 0.2f);
    EXPECT_GT(wreck->GetComponent<Rigidbody>()->velocity().z, 1.0f);  // it goes on as the car went
    EXPECT_NE(wreck->GetComponent<game::WreckDestroyer>(), nullptr);
    EXPECT_TRUE(wreck->GetComponent<game::FireManager>()->IsWreck());
    EXPECT_TRUE(npc->GetComponent<game::Health>()->Dead());
    EXPECT_TRUE(player->GetComponent<game::Health>()->Dead());
    EXPECT_EQ(npc->transform()->parent(), nullptr);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_FALSE(CarDriverOf(player)->Running());

    Ref<GameObject> kept = wreck;
    Seconds(44);
    EXPECT_TRUE(kept);
    Seconds(2);
    EXPECT_FALSE(kept);
}

TEST_F(VehicleExplosionTest, ACarCrushedByATankBecomesItsOwnBurnedWreck) {
    SetUpCar();
    health->Squash(false, game::DamageTypes::TankSquash);
    Step(kFrame);
    EXPECT_FALSE(explosion->IsExploded());  // a squash leaves 40 %
    health->Kill(game::DamageTypes::Shot);
    Step(kFrame);
    Step(kFrame);
    ASSERT_TRUE(IsAlive(car));
    EXPECT_EQ(explosion->BurnedVehicle(), car);
    EXPECT_EQ(car->GetComponent<game::CarController>(), nullptr);  // the wreck template has no such script
    EXPECT_NE(car->GetComponent<game::FireManager>(), nullptr);
    for (auto* renderer : car->GetComponentsInChildren<MeshRenderer>(true))
        for (const auto& material : renderer->sharedMaterials())
            EXPECT_EQ(material ? material->name() : "", "BurnedMaterial");
}

}  // namespace
}  // namespace vehicletest
