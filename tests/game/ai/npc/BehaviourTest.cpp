// The NPC brain keeps one behaviour module on by temperament, harm, perception, distance and vehicles.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/health/DamageTypes.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/ai/NpcScene.h"

namespace {

using engine::Vector3;
using game::AITemperament;
using game::DamageTypes;

class BehaviourTest : public aitest::NpcScene {
protected:
    // An NPC at the origin facing the player, who stands `distance` metres ahead of it.
    engine::GameObject* Facing(const char* name, float distance, AITemperament temperament) {
        // The temperament is set before the first frames run, so the brain does not act on the one
        // it was spawned with. The two frames at the end let it take in the player's new place.
        engine::GameObject* npc = SpawnNpc(name, {0, 0, 0});
        Brain(npc)->temperament = temperament;
        player->transform()->SetPosition({0, 0, distance});
        Step(0.02f, 2);
        return npc;
    }
    // One point of damage is meant to provoke and not to kill; what counts for the brain is the
    // type and who did it.
    void Hurt(engine::GameObject* npc, int type, engine::GameObject* by) {
        npc->GetComponent<game::Health>()->ApplyDamage(1.0f, type, by);
    }
    static game::GunType& Gun(engine::GameObject* npc) { return Ai<game::ShotAIModule>(npc)->gunType; }
};

TEST_F(BehaviourTest, AFreshlyResetPedestrianStandsUntilSomethingHappens) {
    engine::GameObject* npc = Facing(Casual, 15, AITemperament::Fearful);
    // One second passes without harm or crime. An empty name from Running means that no module is
    // on.
    Step(0.02f, 50);
    EXPECT_EQ(Running(npc), "");
    EXPECT_EQ(Ai<game::NavmeshWalker>(npc)->State(), game::NavmeshWalkerState::Stay);
}

TEST_F(BehaviourTest, AFearfulPersonPunchedFleesOnlyWithinNinetyMetres) {
    engine::GameObject* near = Facing(Casual, 15, AITemperament::Fearful);
    // The player stands at z = 15, so this person is 90.5 m from him, just over the limit, while
    // the other is 15 m away.
    engine::GameObject* far = SpawnNpc(Casual, {0, 0, 15 + 90.5f});
    Brain(far)->temperament = AITemperament::Fearful;
    // Keeps the far pedestrian from being removed for his distance before he is checked.
    far->GetComponent<game::DestroyGameObject>()->SetEnabled(false);
    Hurt(near, DamageTypes::Punch, player);
    Hurt(far, DamageTypes::Punch, player);
    Step(0.02f, 3);
    EXPECT_EQ(Running(near), "flee");
    EXPECT_EQ(Running(far), "");
    EXPECT_FALSE(Ai<game::AIScanner>(near)->enabled()) << "the fearful do not look for the player";
}

TEST_F(BehaviourTest, ABravePersonShotAtFleesWithoutAGunAndShootsBackWithOne) {
    engine::GameObject* unarmed = Facing(Casual, 15, AITemperament::Brave);
    engine::GameObject* armed = SpawnNpc(Gangster, {3, 0, 0});
    // The test rests on this: without a gun he would be expected to flee like the other one.
    ASSERT_NE(Gun(armed), game::GunType::Unknown) << "a gang member gets one of his guns at reset";
    Hurt(unarmed, DamageTypes::Shot, player);
    Hurt(armed, DamageTypes::Shot, player);
    Step(0.02f, 5);
    EXPECT_EQ(Running(unarmed), "flee");
    EXPECT_EQ(Running(armed), "shot");
}

TEST_F(BehaviourTest, APolicemanGoesForAWantedPlayerHeSees) {
    engine::GameObject* police = Facing(Police, 15, AITemperament::Policeman);
    // With no crime on record neither a module nor the scanner is on, although the player stands
    // 15 m ahead of him.
    Step(0.02f, 10);
    EXPECT_EQ(Running(police), "");
    EXPECT_FALSE(Ai<game::AIScanner>(police)->enabled());
    // A crime value of 60 is worth one star. That is enough to switch the scanner on, which finds
    // the player and leads to the shooting module.
    crime->SetCrime(60);
    Step(0.02f, 10);
    EXPECT_EQ(crime->StarCount(), 1);
    EXPECT_TRUE(Ai<game::AIScanner>(police)->HasTrackToPlayer());
    EXPECT_EQ(Running(police), "shot");
}

TEST_F(BehaviourTest, AnArmedAttackerShootsFromBeyondTenMetresAndUsesHisFistsWithinFive) {
    struct Case {
        float distance;
        const char* module;
    } cases[] = {{9.95f, "fight"}, {10.05f, "shot"}};
    // The distances lie 5 cm on either side of 10 m, so the place of the limit is tested and not
    // just that there is one.
    for (const Case& c : cases) {
        engine::GameObject* npc = Facing(Gangster, c.distance, AITemperament::Brave);
        Hurt(npc, DamageTypes::Punch, player);
        // The NPC may have moved during the frames in Facing, so the distance is set again from
        // where he stands now; 5 cm leave no room for drift.
        player->transform()->SetPosition(npc->transform()->position() + Vector3(0, 0, c.distance));
        Step(0.02f, 3);
        EXPECT_EQ(Running(npc), c.module) << c.distance;
        engine::Object::Destroy(npc);
        Step();
    }
    // This time he is shot at and not punched. At 8 m he answers with his gun, although a punch at
    // 9.95 m brought out his fists, so the nearer limit of 5 m can be tried from the shooting
    // side.
    engine::GameObject* npc = Facing(Gangster, 8, AITemperament::Brave);
    Hurt(npc, DamageTypes::Shot, player);
    Step(0.02f, 2);
    ASSERT_EQ(Running(npc), "shot");
    // Exactly 5 m still counts as far enough to shoot; the change to fists comes below it, here at
    // 4.9 m.
    player->transform()->SetPosition(npc->transform()->position() + Vector3(0, 0, 5.0f));
    Step(0.02f, 2);
    EXPECT_EQ(Running(npc), "shot") << "at 5 m he keeps shooting";
    player->transform()->SetPosition(npc->transform()->position() + Vector3(0, 0, 4.9f));
    Step(0.02f, 2);
    EXPECT_EQ(Running(npc), "fight");
}

TEST_F(BehaviourTest, AShooterGoesBackToWalkingOnceTheAggressionIsThirtySecondsOld) {
    engine::GameObject* npc = Facing(Gangster, 15, AITemperament::Brave);
    Hurt(npc, DamageTypes::Shot, player);
    Step(0.02f, 2);
    ASSERT_EQ(Running(npc), "shot");
    // Read two frames after the hit, so the aggression is about 0.04 s older than this time says:
    // roughly 29.94 s when the loop ends and 30.14 s after two more frames of 0.1 s, one on each
    // side of the limit.
    const float shotAt = engine::Time::time();
    while (engine::Time::time() < shotAt + 29.9f)
        Step(0.1f);
    EXPECT_NE(Running(npc), "walk");
    Step(0.1f, 2);
    EXPECT_EQ(Running(npc), "walk");
}

TEST_F(BehaviourTest, ADogBiteMakesTheDogTheTargetAndAFearfulPersonRuns) {
    engine::GameObject* dog = Make("Dog");
    dog->SetTag(game::Tags::Dog);
    // A tag and a Health are all this dog consists of; the attacker is remembered by its Health.
    auto* dogHealth = dog->AddComponent<game::Health>();
    dog->transform()->SetPosition({0, 0, 2});
    engine::GameObject* npc = Facing(Casual, 50, AITemperament::Fearful);
    Hurt(npc, DamageTypes::Bite, dog);
    EXPECT_EQ(Brain(npc)->LastAttacker(), dogHealth);
    // The attacker is noted during the damage call itself, but the module is chosen when the brain
    // next updates. Before a frame has run he knows the dog and has not yet fled.
    EXPECT_EQ(Running(npc), "");
    Step(0.02f, 2);
    EXPECT_EQ(Running(npc), "flee");
}

// A driver whose car lost a tenth of its health bails out once: one stop, one point of shot damage, one
// shot reported, however long getting out takes.
TEST_F(BehaviourTest, ADamagedCarIsLeftOnceWithOnePointOfDamage) {
    engine::GameObject* prefab = engine::ContentLibrary::Current()->LoadTemplate("Vehicles/Sedan");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* car = engine::Instantiate(prefab, Vector3(0, 0.5f, 10), engine::Quaternion::identity);
    Step(0.02f, 5);
    engine::GameObject* npc = SpawnNpc(Casual, {2, 0, 10});
    auto* driver = npc->GetComponent<game::CarDriver>();
    driver->RunDirectlySitting(car->GetComponent<game::VehicleComponents>());
    Step(0.02f, 5);
    ASSERT_TRUE(driver->Running());
    auto* health = npc->GetComponent<game::Health>();
    // Taken once he is in the car, so that the difference below covers only what bailing out costs
    // him.
    const float before = health->GetCurrentHealthNumeric();
    auto* carHealth = car->GetComponent<game::Health>();
    // A fifth of the health is well over the tenth that makes him leave, and no attacker is named,
    // so his reaction comes from the car's damage alone.
    carHealth->ApplyDamage(carHealth->maxHealth * 0.2f, 0, nullptr);
    // Two seconds give the brain 100 chances to react to the same damage again. A loss of exactly
    // one point shows that it did so once.
    Step(0.02f, 100);
    EXPECT_FLOAT_EQ(before - health->GetCurrentHealthNumeric(), 1.0f);
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 25.0f);
}

TEST_F(BehaviourTest, ASeatedGunmanShotByThePlayerStaysInHisCar) {
    engine::GameObject* prefab = engine::ContentLibrary::Current()->LoadTemplate("Vehicles/Sedan");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* car = engine::Instantiate(prefab, Vector3(0, 0.5f, 10), engine::Quaternion::identity);
    engine::GameObject* npc = SpawnNpc(Gangster, {2, 0, 10});
    npc->GetComponent<game::CarDriver>()->RunDirectlySitting(car->GetComponent<game::VehicleComponents>());
    Step(0.02f, 5);
    // On foot a gangster shot by the player starts shooting back. In the driver's seat no module
    // comes on and the driving goes on.
    Hurt(npc, DamageTypes::Shot, player);
    Step(0.02f, 5);
    EXPECT_EQ(Running(npc), "");
    EXPECT_TRUE(npc->GetComponent<game::CarDriver>()->Running());
}

}  // namespace
