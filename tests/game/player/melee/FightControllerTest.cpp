/*
 * Strikes a target standing in a fighter's attack zone and checks what each blow costs it in
 * health. The first test goes through the fighter's normal input, calling Control or kick on every
 * frame and waiting for health to drop, while the second calls OnKick directly. Both rely on SetUp
 * for the fighter and its zone, then place a target and step a few frames before attacking.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/AttackZone.h"
#include "game/core/health/Health.h"
#include "game/player/melee/FightController.h"
#include "game/vehicles/damage/VehicleExplosion.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/player/MeleeScene.h"

using namespace engine;

namespace playertest {

namespace {
// Replaces the driver's reaction with a counter, so the test can tell exactly how often the rider
// was kicked out.
class CountingBikeDriver : public game::BikeDriver {
public:
    int kicks = 0;
    void HandleKickOutOffVehicle(bool, bool, bool) override { ++kicks; }
};
}  // namespace

class FightControllerTest : public MeleeScene {
protected:
    void SetUp() override {
        fighterObject = Pedestrian({0, 0, 0}, 0, [&](GameObject* o) {
            fighter = o->AddComponent<game::FightController>();
            fighter->kickPosition = Make("KickPosition")->transform();
            fighter->kickPosition->SetLocalPosition({0, 0.5f, 1.0f});
            // "Vehicle" is listed beside "Player" because the bike test needs the zone to accept a
            // vehicle as its target.
            o->GetComponentInChildren<game::AttackZone>(true)->targetTags = {"Player", "Vehicle"};
        });
        zone = fighterObject->GetComponentInChildren<game::AttackZone>(true);
    }
    // A standing body with Health in front of the fighter.
    game::Health* Target(const std::string& tag) {
        GameObject* o = Make(tag);
        o->SetTag(tag);
        o->transform()->SetPosition({0, 0, 1.0f});
        auto* capsule = o->AddComponent<CapsuleCollider>();
        capsule->SetCenter({0, 0.9f, 0});
        capsule->SetHeight(1.8f);
        o->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return o->AddComponent<game::Health>();
    }
    GameObject* fighterObject = nullptr;
    game::FightController* fighter = nullptr;
    game::AttackZone* zone = nullptr;
};

TEST_F(FightControllerTest, ThePunchAndKickEventsOfItsClipsDamageTheTargetInTheZone) {
    game::Health* target = Target("Player");
    Step(0.02f, 3);
    fighter->Run();
    EXPECT_TRUE(fighter->Running());
    ASSERT_TRUE(StepUntil(
        [&] {
            fighter->Control(true);
            return Lost(target) > 0;
        },
        2.0f));
    EXPECT_FLOAT_EQ(Lost(target), 10);

    // The kick takes the punch's place once the punch is let go.
    fighter->Control(false);
    // Taken before the kick, which moves and enlarges the zone, so the return to this pose can be
    // checked afterwards.
    const Vector3 rest = zone->transform()->localPosition();
    ASSERT_TRUE(StepUntil(
        [&] {
            fighter->kick(true);
            return Lost(target) > 10;
        },
        3.0f));
    EXPECT_FLOAT_EQ(Lost(target), 10 + 100);
    EXPECT_EQ(zone->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(zone->transform()->localPosition(), Vector3(0, 0.5f, 1.0f));
    // A scale other than 3 marks the end of the kick; position and scale must then both be back at
    // their resting values.
    ASSERT_TRUE(StepUntil([&] { return zone->transform()->localScale() != Vector3(3, 3, 3); }, 1.0f));
    EXPECT_EQ(zone->transform()->localPosition(), rest);
    EXPECT_EQ(zone->transform()->localScale(), Vector3(1.4f, 1.4f, 1.4f));

    // Without the attack the fight ends after its stay duration.
    StepUntil(
        [&] {
            fighter->Control(false);
            return !fighter->Running();
        },
        3.0f);
    EXPECT_FALSE(fighter->Running());
}

TEST_F(FightControllerTest, AKickedBikeTakesMoreAndThrowsItsRiderOff) {
    game::Health* bike = Target("Vehicle");
    bike->gameObject()->AddComponent<game::VehicleExplosion>();
    auto* hub = bike->gameObject()->AddComponent<game::VehicleComponents>();
    hub->type = game::VehicleType::Bike;
    GameObject* rider = Make("Rider");
    rider->transform()->SetPosition({0, 1, 1});
    auto* riderHealth = rider->AddComponent<game::Health>();
    auto* driver = rider->AddComponent<CountingBikeDriver>();
    hub->driver = rider->transform();
    Step(0.02f, 3);
    // The kick needs a target already held by the zone; stopping here tells a detection failure
    // from a damage failure.
    ASSERT_EQ(zone->TargetHealth(), bike);
    fighter->OnKick();
    // A bike loses 150 where the target in the test above lost 100 to a kick. The rider has
    // separate Health and loses 100.
    EXPECT_FLOAT_EQ(Lost(bike), 150);
    EXPECT_EQ(driver->kicks, 1);
    EXPECT_FLOAT_EQ(Lost(riderHealth), 100);
    fighter->OffKick();
}

}  // namespace playertest
