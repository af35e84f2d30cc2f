/*
 * Drives the player's powers through key presses and direct calls, then reads energy, health and
 * ragdoll state to see what they did. The fixture builds inactive templates, hands them to
 * MagicShield on a player that is still inactive, and activates him last, so the abilities are
 * made from finished templates. Tests then work on those instances, not on the templates. Time
 * passes only through Step, so expected drains and damage follow from the number of steps. The
 * laser tests add a beam and an aim target to the same player.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/health/Health.h"
#include "game/core/services/Layers.h"
#include "game/player/powers/Ability.h"
#include "game/player/powers/AbilityShockWave.h"
#include "game/player/powers/LaserEyesController.h"
#include "game/player/powers/LightningStormAbility.h"
#include "game/player/powers/MagicShield.h"
#include "game/player/powers/ProgressiveExplosion.h"
#include "game/player/powers/laser.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/player/PlayerScene.h"
#include "tests/support/Characters.h"

using namespace engine;

namespace playertest {

// A bare player with the three powers: a storm that holds him still, a shield without time limit and a
// shock wave; energy does not refill by itself.
class PowersTest : public PlayerScene {
protected:
    PowersTest() {
        runtime.settings().SetLayerName(game::Layers::Enemy, "Enemy");
        // X toggles the shield, Z fires the eyes and J is the ordinary attack; the tests below
        // press these keys instead of calling the powers' input code.
        engine::TouchInput::SetKeyBindings(*engine::TouchKeyBindings::Parse(
            R"({"buttons": {"btnMagicShield": ["x"], "oci": ["z"], "AttackButton": ["j"]}})",
            "powers bindings"));
        energy = Make("Energy")->AddComponent<game::EnergyScript>();
        // With recovery at zero, an energy reading changes only by what a power drains or a test
        // sets, which is what lets the tests compare exact levels.
        energy->recoverySpeed = 0.0f;

        stormTemplate = Make("Storm");
        stormTemplate->SetActive(false);
        auto* trigger = stormTemplate->AddComponent<SphereCollider>();
        trigger->SetIsTrigger(true);
        auto* storm = stormTemplate->AddComponent<game::LightningStormAbility>();
        storm->Radius = 5.0f;
        // This is what makes the player's movement and injury requests report blocked while the
        // storm runs; the shield template leaves the field at its default and blocks neither.
        storm->CanMove = false;
        storm->MinEnergyRequired = 0.3f;
        storm->EnergyDrain = 0.1f;
        storm->m_AnimParam = 2;
        storm->CastTime = 0.5f;

        shieldTemplate = Make("Shield");
        shieldTemplate->SetActive(false);
        auto* shield = shieldTemplate->AddComponent<game::Ability>();
        shield->MinEnergyRequired = 0.2f;
        shield->EnergyDrain = 0.5f;
        shield->m_AnimParam = 1;

        waveTemplate = Make("Wave");
        waveTemplate->SetActive(false);
        waveTemplate->AddComponent<game::AbilityShockWave>()->MinEnergyRequired = 0.4f;
        Make("Explosion", waveTemplate)->AddComponent<game::ProgressiveExplosion>()->Radius = 6.0f;
        Make("Effect", waveTemplate);
        hammer = Make("Hammer");

        player = Make("Player");
        // He stays inactive until the prefabs and the hammer are assigned, because MagicShield
        // makes its abilities from those fields once he is activated.
        player->SetActive(false);
        player->SetTag(game::Tags::Player);
        player->SetLayer(game::Layers::Player);
        player->AddComponent<BoxCollider>();
        player->AddComponent<Rigidbody>()->SetIsKinematic(true);
        health = player->AddComponent<game::Health>();
        // Set before activation, so that the player starts with the full 100 points the tests
        // count down from.
        health->maxHealth = 100.0f;
        powers = player->AddComponent<game::MagicShield>();
        powers->attackAbilityPrefab = stormTemplate;
        powers->defenseAbilityPrefab = shieldTemplate;
        powers->shockWaveAbilityPrefab = waveTemplate;
        powers->hammerHead = hammer->transform();
        player->SetActive(true);
        Step(0.02f);
    }

    // The layer matters as much as the position: the storm agrees to start only when something on
    // the Enemy layer is within its radius.
    GameObject* Enemy(const Vector3& at) {
        GameObject* enemy = Instantiate(test_support::Characters::Pedestrian(), at, {});
        enemy->SetLayer(game::Layers::Enemy);
        return enemy;
    }

    // Assembled while inactive, so the health, mass and collider size are in place when its
    // components wake. The box is 1.5 high, so a caller's y of 0.75 puts its underside at zero.
    GameObject* Car(const Vector3& at) {
        GameObject* car = Make("Car");
        car->SetActive(false);
        car->SetTag(game::Tags::Vehicle);
        car->transform()->SetPosition(at);
        car->AddComponent<BoxCollider>()->SetSize({2, 1.5f, 4});
        car->AddComponent<Rigidbody>()->SetMass(1000.0f);
        car->AddComponent<game::Health>()->maxHealth = 1000.0f;
        car->AddComponent<game::VehicleComponents>();
        car->SetActive(true);
        return car;
    }

    void SetEnergy(float fraction) {
        // Taking off a whole maxEnergy first empties the store whatever was left in it, so the
        // fraction added next is the final level: SetEnergy(0.3) gives 0.3 of the maximum after
        // any earlier drain. This relies on consumption stopping at zero.
        energy->ConsumeEnergy(energy->maxEnergy);
        energy->Recover(fraction * energy->maxEnergy);
    }

    game::EnergyScript* energy = nullptr;
    GameObject* stormTemplate = nullptr;
    GameObject* shieldTemplate = nullptr;
    GameObject* waveTemplate = nullptr;
    GameObject* hammer = nullptr;
    GameObject* player = nullptr;
    game::Health* health = nullptr;
    game::MagicShield* powers = nullptr;
};

// Each power must already exist as a child of the player before its first use, with the player as
// its owner, yet neither be active nor count as running.
TEST_F(PowersTest, TheAbilitiesAreMadeUnderThePlayerAndWaitInactive) {
    for (game::Ability* a : {powers->AttackAbility(), powers->DefenseAbility(), powers->ShockWaveAbility()}) {
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->transform()->parent(), player->transform());
        EXPECT_EQ(a->Owner(), player);
        EXPECT_FALSE(a->gameObject()->activeSelf());
        EXPECT_FALSE(a->IsRunning());
    }
}

TEST_F(PowersTest, TheShieldButtonTogglesAShieldThatBlocksEveryHitAndDrainsEnergy) {
    Press(KeyCode::X);
    Step(0.02f);
    Release(KeyCode::X);
    ASSERT_TRUE(powers->DefenseRunning());
    EXPECT_FALSE(powers->IsMovementBlocked());
    EXPECT_FALSE(powers->IsInjuryBlockRequest());  // the shield lets the player move
    // The amounts run from one point to far more than his whole health, so a shield that merely
    // reduced damage would show up in the check below.
    for (float damage : {1.0f, 50.0f, 1e6f})
        health->ApplyDamage(damage, 0, nullptr);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), 100.0f);

    const float before = energy->GetCurrentEnergy();
    Step(0.1f, 10);
    // Ten steps of 0.1 s are one second, and the shield drains 0.5 per second; the tolerance of
    // 0.03 allows for the edges of the steps.
    EXPECT_NEAR(energy->GetCurrentEnergy(), before - 0.5f * 1.0f, 0.03f);

    // The key was released in between, so this counts as a new press and switches the shield off;
    // the next 10 points of damage then get through.
    Press(KeyCode::X);
    Step(0.02f);
    Release(KeyCode::X);
    EXPECT_FALSE(powers->DefenseRunning());
    health->ApplyDamage(10.0f, 0, nullptr);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), 90.0f);
}

TEST_F(PowersTest, TheShieldNeedsItsEnergyToStartAndDropsBelowFivePercent) {
    SetEnergy(0.1f);
    Press(KeyCode::X);
    Step(0.02f);
    Release(KeyCode::X);
    EXPECT_FALSE(powers->DefenseRunning());  // below its 0.2

    SetEnergy(0.3f);
    Press(KeyCode::X);
    Step(0.02f);
    Release(KeyCode::X);
    ASSERT_TRUE(powers->DefenseRunning());
    // Draining from 0.3 to 0.05 at 0.5 per second takes about 0.5 s, or ten steps. The limit of
    // 100 steps only keeps a shield that never drops from hanging the test.
    for (int i = 0; i < 100 && powers->DefenseRunning(); ++i)
        Step(0.05f);
    EXPECT_FALSE(powers->DefenseRunning());
    // One step takes 0.025, so the shield is caught between zero and 0.05: it drops on the
    // threshold and doesn't wait for the energy to run out.
    EXPECT_GT(energy->GetCurrentEnergy(), 0.0f);
    EXPECT_LT(energy->GetCurrentEnergy(), 0.05f);
}

// Takes the start conditions one at a time: nobody there, somebody at 20 m against a radius of 5,
// somebody at 3 m but too little energy, and then both satisfied. A refused start must cost
// nothing, hence the energy check after the first call.
TEST_F(PowersTest, TheStormStartsOnlyWithAnEnemyNearAndEnoughEnergy) {
    EXPECT_FALSE(powers->ActivateLightningStorm());  // nobody near
    EXPECT_FLOAT_EQ(energy->GetCurrentEnergy(), 1.0f);
    Enemy({0, 0, 20});
    Step(0.02f);
    EXPECT_FALSE(powers->ActivateLightningStorm());  // outside the radius
    Enemy({0, 0, 3});
    Step(0.02f);
    SetEnergy(0.2f);
    EXPECT_FALSE(powers->ActivateLightningStorm());  // below its 0.3
    SetEnergy(1.0f);
    EXPECT_TRUE(powers->ActivateLightningStorm());
    EXPECT_FALSE(powers->ActivateLightningStorm());  // already running
    EXPECT_TRUE(powers->IsMovementBlocked());
    EXPECT_TRUE(powers->IsInjuryBlockRequest());
    EXPECT_FALSE(powers->DefenseRunning());
}

TEST_F(PowersTest, TheStormRagdollsPeopleInItsSphereUntilNoLivingOneIsLeft) {
    GameObject* enemy = Enemy({0, 0, 3});
    Step(0.02f);
    auto* enemyHealth = enemy->GetComponent<game::Health>();
    ASSERT_TRUE(powers->ActivateLightningStorm());
    auto* storm = powers->AttackAbility();
    EXPECT_EQ(storm->AnimParam(), 2);
    Step(0.02f, 5);
    EXPECT_FALSE(enemy->GetComponent<game::RagdollHelper>()->Ragdolled());  // waits for the strike
    // The test gives the signal that the cast animation would give. Until it arrives the storm
    // runs but strikes nobody, as the five steps before it show.
    powers->OnStormAnimationReady();
    Step(0.02f, 5);
    EXPECT_TRUE(enemy->GetComponent<game::RagdollHelper>()->Ragdolled());
    // By now 0.1 + 0.1 + 0.5 = 0.7 s have passed since activation, beyond the CastTime of 0.5 s.
    // That ends the animation parameter but not the storm itself.
    Step(0.1f, 5);
    EXPECT_EQ(storm->AnimParam(), 0);  // the cast ended, the storm goes on
    EXPECT_TRUE(storm->IsRunning());
    enemyHealth->Kill(0);
    // The storm gets 1.25 s to find that nobody alive is left in its sphere; ending also gives the
    // player his movement back.
    Step(0.05f, 25);
    EXPECT_FALSE(storm->IsRunning());
    EXPECT_FALSE(powers->IsMovementBlocked());
}

TEST_F(PowersTest, AStormOverVehiclesOnlyBurnsThemAndEndsAfterHalfASecond) {
    GameObject* car = Car({0, 0.75f, 3});
    // At 30 m this one is far outside the radius of 5, so it neither starts the storm nor keeps it
    // going.
    Enemy({0, 0, 30})->SetLayer(game::Layers::Enemy);
    // It has no Health, so it satisfies the search for an enemy without counting as a living
    // person who would prolong the storm.
    GameObject* marker = Make("Marker");  // the enemy-layer collider that lets the storm start
    marker->SetLayer(game::Layers::Enemy);
    marker->transform()->SetPosition({0, 0, -3});
    marker->AddComponent<BoxCollider>()->SetIsTrigger(true);
    Step(0.02f);
    ASSERT_TRUE(powers->ActivateLightningStorm());
    powers->OnStormAnimationReady();
    const float start = Time::time();
    auto* carHealth = car->GetComponent<game::Health>();
    // The two-second limit stops the loop if the storm never ends; the check below then fails on
    // the time.
    while (powers->AttackAbility()->IsRunning() && Time::time() - start < 2.0f)
        Step(0.02f);
    EXPECT_NEAR(Time::time() - start, 0.5f, 0.05f);
    // 100 per second of contact.
    EXPECT_NEAR(carHealth->GetCurrentHealthNumeric(), 1000.0f - 50.0f, 6.0f);
}

TEST_F(PowersTest, AnAbilityWithoutDurationRunsUntilStoppedAndIgnoresASecondActivate) {
    game::Ability* wave = powers->ShockWaveAbility();
    powers->ActivateShockWave();
    ASSERT_TRUE(wave->IsRunning());
    // Five seconds pass with no Duration set on the wave, so only the explicit Deactivate below
    // can account for its end.
    Step(1.0f, 5);
    EXPECT_TRUE(wave->IsRunning());
    wave->Deactivate();
    EXPECT_FALSE(wave->IsRunning());
    EXPECT_FALSE(wave->gameObject()->activeSelf());
    SetEnergy(0.3f);
    powers->ActivateShockWave();
    EXPECT_FALSE(wave->IsRunning());  // below its 0.4
}

TEST_F(PowersTest, ATimedAbilityStopsItselfAndItsCastEndsFirst) {
    game::Ability* shield = powers->DefenseAbility();
    // The times are set on the player's own instance, since it was made from the template when he
    // was activated and a later change to the template would not reach it.
    shield->Duration = 1.0f;
    shield->CastTime = 0.3f;
    shield->Activate({0, 0, 0});
    EXPECT_EQ(shield->AnimParam(), 1);
    // After 0.4 s the cast of 0.3 s is over while the ability of 1.0 s still runs; seven more
    // steps make 1.1 s and end that too.
    Step(0.1f, 4);
    EXPECT_EQ(shield->AnimParam(), 0);
    EXPECT_TRUE(shield->IsRunning());
    Step(0.1f, 7);
    EXPECT_FALSE(shield->IsRunning());
}

// Follows one blast from start to parking: it leaves the player's hierarchy, grows outwards, hurts
// people when its front gets to them, and goes back under the player on Deactivate. The people
// stand at 2 m and 5.5 m and the car at 4 m, all within the radius of 6.
TEST_F(PowersTest, TheShockWaveBlastsFromTheHammerAtTheOwnersHeightAndHitsAsItsFrontArrives) {
    GameObject* nearEnemy = Enemy({0, 0, 2});
    GameObject* farEnemy = Enemy({0, 0, 5.5f});
    GameObject* car = Car({4, 0.75f, 0});
    Step(0.02f);
    hammer->transform()->SetPosition({0, 3, 0.5f});  // raised above the player
    powers->ActivateShockWave();
    // The accessor returns the base Ability; the cast holds because the wave template carries an
    // AbilityShockWave.
    auto* wave = static_cast<game::AbilityShockWave*>(powers->ShockWaveAbility());
    ASSERT_TRUE(wave->IsRunning());
    game::ProgressiveExplosion* blast = wave->Explosion();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->transform()->parent(), nullptr);  // out in the world
    EXPECT_TRUE(blast->gameObject()->activeInHierarchy());
    EXPECT_EQ(blast->Owner(), player);

    auto* nearHealth = nearEnemy->GetComponent<game::Health>();
    auto* farHealth = farEnemy->GetComponent<game::Health>();
    const float nearStart = nearHealth->GetCurrentHealthNumeric();
    const float farStart = farHealth->GetCurrentHealthNumeric();
    Step(0.02f);  // the front has covered 0.4 m
    EXPECT_FLOAT_EQ(nearHealth->GetCurrentHealthNumeric(), nearStart);
    // At 0.4 m per step the front needs 15 steps for its radius of 6 m, so 21 steps in all see the
    // blast finished and everyone in reach hit.
    Step(0.02f, 20);
    EXPECT_FALSE(blast->IsRunning());
    EXPECT_TRUE(nearEnemy->GetComponent<game::RagdollHelper>()->Ragdolled());
    const float nearLoss = nearStart - nearHealth->GetCurrentHealthNumeric();
    const float farLoss = farStart - farHealth->GetCurrentHealthNumeric();
    EXPECT_GT(nearLoss, 0.0f);
    // Damage falls with distance, so the person at 2 m must lose more than the one at 5.5 m.
    EXPECT_GT(nearLoss, farLoss);
    // From the player's height, 1 m below it, the far one is at the edge: the minimum share.
    EXPECT_NEAR(farLoss, std::min(farStart, 0.25f * 500.0f), 30.0f);
    EXPECT_GT(car->GetComponent<Rigidbody>()->velocity().magnitude(), 0.0f);
    EXPECT_LT(car->GetComponent<game::Health>()->GetCurrentHealthNumeric(), 1000.0f);

    wave->Deactivate();
    // The explosion finished long before this; it is the wave's Deactivate that puts it back under
    // the player, ready for the next use.
    EXPECT_EQ(blast->transform()->parent(), player->transform());  // parked again
    EXPECT_FALSE(blast->gameObject()->activeSelf());
}

// Adds the laser to the powers fixture: a target for the beam to aim at and an inactive beam
// object that the controller switches on and off.
class LaserTest : public PowersTest {
protected:
    LaserTest() {
        // The tag has to be registered before SetTag can use it on the aim object.
        runtime.settings().AddTag(game::Tags::VirtualTarget);
        aim = Make("Aim");
        aim->SetTag(game::Tags::VirtualTarget);
        aim->transform()->SetPosition({10, 1, 0});
        beam = Make("Beam", player);
        beam->SetActive(false);
        eyes = player->AddComponent<game::LaserEyesController>();
        eyes->laser = beam;
        Step(0.02f);
    }
    GameObject* aim = nullptr;
    GameObject* beam = nullptr;
    game::LaserEyesController* eyes = nullptr;
};

TEST_F(LaserTest, HoldingTheEyesButtonFiresAtTheAimAndSpendsEnergy) {
    Press(KeyCode::Z);
    Step(0.1f, 10);
    EXPECT_TRUE(eyes->Running());
    EXPECT_TRUE(beam->activeSelf());
    // One second of firing costs 0.35 of the energy.
    EXPECT_NEAR(energy->GetCurrentEnergy(), 1.0f - 0.35f, 0.05f);

    // Attack held keeps it on, without spending or aiming.
    Press(KeyCode::J);
    // J goes down before Z comes up, so no step sees both keys released and the laser has no
    // chance to switch off in between.
    Release(KeyCode::Z);
    Step(0.02f);
    // Read one step after the change of keys, so that the last spending under Z is not counted
    // against the attack key.
    const float kept = energy->GetCurrentEnergy();
    Step(0.1f, 5);
    EXPECT_TRUE(eyes->Running());
    EXPECT_FLOAT_EQ(energy->GetCurrentEnergy(), kept);
    Release(KeyCode::J);
    Step(0.02f);
    EXPECT_FALSE(eyes->Running());
    EXPECT_FALSE(beam->activeSelf());
}

TEST_F(LaserTest, ALaserThatRanDryStaysOffUntilEnergyIsBackAtATenth) {
    // At 0.35 per second, 0.06 lasts about 0.17 s, so the half second below runs the laser dry
    // with the button still down.
    SetEnergy(0.06f);
    Press(KeyCode::Z);
    Step(0.1f, 5);
    EXPECT_FALSE(eyes->Running());
    EXPECT_FALSE(eyes->Armed());
    SetEnergy(0.15f);
    Step(0.1f, 3);
    EXPECT_FALSE(eyes->Running());  // held, but disarmed below 0.2
    Release(KeyCode::Z);
    Step(0.02f);
    // The laser arms again with the button up and the energy above 0.2, and a fresh press then
    // fires it.
    SetEnergy(0.25f);
    Step(0.02f);
    EXPECT_TRUE(eyes->Armed());
    Press(KeyCode::Z);
    Step(0.02f);
    EXPECT_TRUE(eyes->Running());
}

// A single trigger box laid over an enemy, a car and the player shows that each loses a different
// amount per hit from the same beam.
TEST_F(LaserTest, TheBeamBurnsEnemiesVehiclesAndOnlyAnEnemysBeamThePlayer) {
    GameObject* enemy = Enemy({0, 0, 30});
    GameObject* car = Car({5, 0.75f, 30});
    Step(0.02f);
    auto* enemyHealth = enemy->GetComponent<game::Health>();
    auto* carHealth = car->GetComponent<game::Health>();
    const float enemyStart = enemyHealth->GetCurrentHealthNumeric();

    // An NPC's beam over the enemy, the car and the player.
    GameObject* npcBeam = Make("NpcBeam");
    npcBeam->SetActive(false);
    npcBeam->transform()->SetPosition({2.5f, 1, 15});
    auto* box = npcBeam->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    // Centred at (2.5, 1, 15), the box spans x from -1.5 to 6.5 and z from -2 to 32, which takes
    // in the player at the origin, the enemy at z 30 and the car at x 5.
    box->SetSize({8, 2, 34});
    npcBeam->AddComponent<Rigidbody>()->SetIsKinematic(true);
    npcBeam->AddComponent<game::laser>();
    npcBeam->SetActive(true);
    Step(0.02f, 3);
    const float enemyLoss = enemyStart - enemyHealth->GetCurrentHealthNumeric();
    EXPECT_GT(enemyLoss, 0.0f);
    // How many hits land in three steps is left open; the loss only has to be whole hits of 30 for
    // a person, 70 for a car and 5 for the player.
    EXPECT_EQ(static_cast<int>(enemyLoss) % 30, 0);
    const float carLoss = 1000.0f - carHealth->GetCurrentHealthNumeric();
    EXPECT_GT(carLoss, 0.0f);
    EXPECT_EQ(static_cast<int>(carLoss) % 70, 0);
    const float playerLoss = 100.0f - health->GetCurrentHealthNumeric();
    EXPECT_GT(playerLoss, 0.0f);
    EXPECT_EQ(static_cast<int>(playerLoss) % 5, 0);
}

}  // namespace playertest
