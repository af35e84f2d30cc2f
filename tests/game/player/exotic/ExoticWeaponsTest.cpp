/*
 * Drives the flamethrower, the beam and the destroyer frame by frame and checks reach, damage,
 * fuel and timing. Holding a trigger means calling Shoot before each step, as Fire does; when the
 * calls stop, the weapon has to notice and switch itself off. Damage is read from the target's
 * health, either through its event or as the difference over a spell of fire.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/world/TriggerStaySensor.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/exotic/BeamWeapon.h"
#include "game/player/exotic/Destroyer.h"
#include "game/player/exotic/FlamethrowerWeapon.h"
#include "game/player/exotic/IExplosion.h"
#include "tests/game/core/GameTest.h"
#include "tests/support/Characters.h"

using namespace engine;

namespace exotictest {

class ExoticWeaponsTest : public coretest::GameTest {
protected:
    // A flamethrower at 1 m height facing +z: a nozzle whose z scale is the flame's length, and below it
    // the flame's trigger, a unit box in front of the nozzle.
    game::FlamethrowerWeapon* MakeFlamethrower(float fuel, int reserve) {
        GameObject* gun = Make("Flamethrower");
        // Kept inactive until the fields below are set, so the weapon wakes with its nozzle,
        // sensor and fuel.
        gun->SetActive(false);
        gun->transform()->SetPosition({0, 1, 0});
        gun->AddComponent<AudioSource>();
        GameObject* outer = Make("FlameOuter", gun);
        GameObject* flame = Make("Flame", outer);
        auto* box = flame->AddComponent<BoxCollider>();
        // The box spans z from 0 to 1, starting at the nozzle, and scales with its parent: a
        // nozzle z scale of 15 stretches it to reach from 0 to 15.
        box->SetCenter({0, 0, 0.5f});
        box->SetIsTrigger(true);
        auto* weapon = gun->AddComponent<game::FlamethrowerWeapon>();
        weapon->flameOuter = outer->transform();
        weapon->flameCollider = flame->AddComponent<game::TriggerStaySensor>();
        weapon->ammo = fuel;
        weapon->ammoReserve = reserve;
        gun->SetActive(true);
        return weapon;
    }

    // Holds the trigger for `seconds` in frames of 0.02 s.
    void Fire(game::IWeapon* weapon, float seconds) {
        // Adding 0.02 repeatedly drifts, and t could end just short of seconds; the 1e-4 margin
        // stops that from giving an extra frame. 0.3 s gives 15 frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) {
            weapon->Shoot();
            Step(0.02f);
        }
    }
};

TEST_F(ExoticWeaponsTest, AnEmptiedTankStopsTheFlameAndIsRefilledFromTheReserve) {
    game::FlamethrowerWeapon* weapon = MakeFlamethrower(10.0f, 2);
    int reloads = 0;
    weapon->RegisterOnReload(game::IWeapon::Callback(weapon, [&] { ++reloads; }));
    Step(0.02f);
    float emptyAt = -1.0f;
    const float start = Time::time();
    // Shoot goes on for the full second, past the empty point, so the checks below hold against a
    // trigger still held. 10 fuel in 0.625 s is 16 a second.
    for (int i = 0; i < 50; ++i) {
        weapon->Shoot();
        Step(0.02f);
        if (emptyAt < 0.0f && weapon->ammo == 0.0f)
            emptyAt = Time::time() - start;
    }
    EXPECT_NEAR(emptyAt, 0.625f, 0.03f);
    EXPECT_FALSE(weapon->Shooting());
    EXPECT_FALSE(weapon->flameCollider->gameObject()->activeSelf());
    EXPECT_TRUE(weapon->Reloading());
    EXPECT_EQ(reloads, 1) << "the reload callbacks run as it starts";
    // About 2.45 s after running dry the tank is still empty; five more frames add 0.1 s, by which
    // time the reload has taken one from the reserve and filled the tank to 100.
    while (Time::time() < start + emptyAt + 2.45f)
        Step(0.02f);
    EXPECT_EQ(weapon->GetAmmo(), 0);
    Step(0.02f, 5);
    EXPECT_EQ(weapon->GetAmmo(), 100);
    EXPECT_EQ(weapon->GetAmmoReserve(), 1);
}

TEST_F(ExoticWeaponsTest, TheFlameReachesFifteenMetresOrJustBeyondAWall) {
    game::FlamethrowerWeapon* weapon = MakeFlamethrower(100.0f, 0);
    Fire(weapon, 0.1f);
    EXPECT_FLOAT_EQ(weapon->flameOuter->localScale().z, 15.0f);
    EXPECT_TRUE(weapon->flameCollider->gameObject()->activeSelf());
    GameObject* wall = Make("Wall");
    wall->transform()->SetPosition({0, 1, 6.5f});
    wall->AddComponent<BoxCollider>()->SetSize({10, 10, 1});
    Fire(weapon, 0.1f);
    // The wall is 1 thick around z 6.5, so its near face is at 6.0; the flame goes 0.2 past it and
    // thus reaches into the collider.
    EXPECT_NEAR(weapon->flameOuter->localScale().z, 6.2f, 1e-3f);
    Step(0.02f, 2);
    EXPECT_FALSE(weapon->flameCollider->gameObject()->activeSelf()) << "the trigger released";
}

TEST_F(ExoticWeaponsTest, APersonInTheFlameIsHeatedOncePerStepWhateverHisColliders) {
    game::FlamethrowerWeapon* weapon = MakeFlamethrower(100.0f, 0);
    weapon->infiniteAmmo = true;
    GameObject* person = Instantiate(test_support::Characters::Pedestrian(), {0, 0, 4}, {});
    auto* health = person->GetComponent<game::Health>();
    Step(0.02f);
    struct Burns {
        int hits = 0;
        float damage = 0.0f;
        void OnDamage(float d, int type, GameObject*) {
            if (type == game::DamageTypes::Burn) {
                ++hits;
                damage += d;
            }
        }
    } burns;
    health->OnDamage.Add(&burns, &Burns::OnDamage);
    // The flame shows at the first frame, enters at the next physics step and stays from the one after:
    // 13 steps of heat (1.4 a second, two damage per heat) in 0.3 s, however many of his colliders are in.
    Fire(weapon, 0.3f);
    EXPECT_EQ(burns.hits, 13);
    EXPECT_NEAR(burns.damage, 13 * 0.02f * 1.4f * 2.0f, 1e-3f);
    // The counter is a local of this test, so the health must not keep a pointer to it.
    health->OnDamage.Remove(&burns, &Burns::OnDamage);
}

TEST_F(ExoticWeaponsTest, AVehicleInTheFlameLosesAHundredHealthASecond) {
    game::FlamethrowerWeapon* weapon = MakeFlamethrower(100.0f, 0);
    weapon->infiniteAmmo = true;
    GameObject* car = Make("Car");
    // Inactive until maxHealth is 1000, so the health wakes with that maximum and 100 of damage is
    // far from killing the car.
    car->SetActive(false);
    car->SetTag(game::Tags::Vehicle);
    car->transform()->SetPosition({0, 1, 5});
    car->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4});
    car->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* health = car->AddComponent<game::Health>();
    health->maxHealth = 1000.0f;
    car->SetActive(true);
    Step(0.02f);
    const float before = health->GetCurrentHealthNumeric();
    Fire(weapon, 1.0f);
    // At 2 health per step of 0.02 s, two steps lost while the flame shows and enters would cost
    // 4, giving 96, inside the tolerance of 6.
    EXPECT_NEAR(before - health->GetCurrentHealthNumeric(), 100.0f, 6.0f);
}

TEST_F(ExoticWeaponsTest, TheBeamStaysOnWhileShotAndGoesOffATenthOfASecondAfter) {
    GameObject* gun = Make("Beam");
    gun->SetActive(false);
    gun->AddComponent<AudioSource>()->SetClip(std::make_shared<AudioClip>("Hum", 1.0f));
    GameObject* beam = Make("Ray", gun);
    auto* weapon = gun->AddComponent<game::BeamWeapon>();
    weapon->beam = beam;
    weapon->DeactivatedSound = std::make_shared<AudioClip>("Off", 0.5f);
    gun->SetActive(true);
    EXPECT_FALSE(beam->activeSelf());
    Fire(weapon, 0.5f);
    EXPECT_TRUE(beam->activeSelf());
    EXPECT_TRUE(weapon->Shooting());
    EXPECT_EQ(weapon->GetAmmo(), 0) << "no ammunition is spent";
    // The last Shoot came one frame before Fire returned. Three more frames make 0.08 s, under the
    // tenth; two more make 0.12 s, over it.
    Step(0.02f, 3);
    EXPECT_TRUE(beam->activeSelf());
    Step(0.02f, 2);
    EXPECT_FALSE(beam->activeSelf());
    EXPECT_FALSE(weapon->IsActive());
}

// Counts the calls made through IExplosion. It shares the object with the destroyer, which is
// handed no reference to it.
class CountingExplosion : public MonoBehaviour, public game::IExplosion {
public:
    void Explode() override { ++explosions; }
    int explosions = 0;
};

TEST_F(ExoticWeaponsTest, TheDestroyerExplodesOnceWhileHealthStaysAtZero) {
    GameObject* tank = Make("Tank");
    auto* health = tank->AddComponent<game::Health>();
    auto* explosion = tank->AddComponent<CountingExplosion>();
    tank->AddComponent<game::Destroyer>();
    Step(0.02f, 3);
    EXPECT_EQ(explosion->explosions, 0);
    health->Kill(0);
    // Ten frames at zero health must give one explosion for the fall to zero, not one per frame.
    Step(0.02f, 10);
    EXPECT_EQ(explosion->explosions, 1);
}

}  // namespace exotictest
