/*
 * Covers how a Health takes hits, heals, dies and resets, and how armor, blockers, death blood and
 * the Resetor work with it. A hit can be refused by a blocker, an immunity or a non-finite amount;
 * otherwise armor takes its share first, OnDamage is raised with the remainder, and OnDie follows
 * if the points run out. A Watcher on the victim writes these events to a journal, so the tests
 * can check their order and the state seen from inside them. Points start at 500, and the test
 * bodies begin before any frame has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/core/health/DamageTypes.h"
#include "game/core/health/DeathBloodManager.h"
#include "game/core/health/Health.h"
#include "game/core/health/IDamageBlocker.h"
#include "game/core/services/Resetor.h"
#include "game/player/status/Armor.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::DamageTypes;
using game::Health;

namespace coretest {

class Shield : public MonoBehaviour, public game::IDamageBlocker {
public:
    bool up = false;
    // The amount is ignored: the shield blocks every hit while up is set and none otherwise.
    bool IsDamageBlocked(float) override { return up; }
};

// Records the events of a Health and, optionally, hits it again from inside them.
class Watcher : public MonoBehaviour {
public:
    std::vector<std::string> journal;
    Health* health = nullptr;
    bool hitAgainOnDie = false;
    void Watch(Health* h) {
        health = h;
        // The handlers are tied to this watcher as their owner, so they are dropped when it is
        // destroyed.
        h->OnDamage.Add(this, &Watcher::OnDamage);
        h->OnDie.Add(this, &Watcher::OnDie);
    }
    void OnDamage(float damage, int type, GameObject*) {
        // The amount is cut to whole points. Writing down Dead() here shows whether the death is
        // already in force while the event runs.
        journal.push_back("damage " + std::to_string(static_cast<int>(damage)) + " type " +
                          std::to_string(type) + (health->Dead() ? " dead" : " alive"));
    }
    void OnDie() {
        journal.push_back("die type " + std::to_string(health->DeathDamageType()) +
                          (health->Dead() ? " dead" : ""));
        // A hit from inside OnDie checks re-entry: if it were accepted, the journal would gain a
        // second round of entries.
        if (hitAgainOnDie)
            health->ApplyDamage(10.0f, DamageTypes::Punch, nullptr);
    }
};

class HealthTest : public GameTest {
protected:
    HealthTest() {
        victim = Make("victim");
        health = victim->AddComponent<Health>();
        watcher = victim->AddComponent<Watcher>();
        // Subscribing in the constructor means that the journal has the events of every hit made
        // by the test body.
        watcher->Watch(health);
    }
    std::vector<std::string>& journal() { return watcher->journal; }

    GameObject* victim;
    Health* health;
    Watcher* watcher;
};

TEST_F(HealthTest, KillingHitRaisesDamageThenDeathOnce) {
    watcher->hitAgainOnDie = true;  // ignored: already at exactly 0
    health->ApplyDamage(600.0f, DamageTypes::Shot, nullptr);
    // OnDamage reports the full 600 although only 500 points were left, and it runs while the
    // victim still counts as alive. Dead() is true by the time OnDie runs.
    EXPECT_EQ(journal(), (std::vector<std::string>{"damage 600 type 2 alive", "die type 2 dead"}));
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 0.0f);
    EXPECT_TRUE(health->Dead());
    health->ApplyDamage(10.0f, DamageTypes::Punch, nullptr);
    health->Heal(100.0f);
    health->Kill(DamageTypes::Burn);
    EXPECT_EQ(journal().size(), 2u);
    // The later Kill with Burn is ignored, so the type of the first killing hit is kept.
    EXPECT_EQ(health->DeathDamageType(), DamageTypes::Shot);
}

TEST_F(HealthTest, HitPointsAndHealing) {
    health->ApplyDamage(100.0f, DamageTypes::Punch, victim);
    // GetCurrentHealth is a fraction of the maximum, here 400 / 500, while GetCurrentHealthNumeric
    // gives the points.
    EXPECT_FLOAT_EQ(health->GetCurrentHealth(), 0.8f);
    health->Heal(30.0f);
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 430.0f);
    health->Heal(1000.0f);
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 500.0f);
    health->ApplyDamage(-50.0f, DamageTypes::Punch, nullptr);  // nothing clamps a negative hit
    // 500 + 50 goes past the maximum, unlike Heal, which stops at 500.
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 550.0f);
}

TEST_F(HealthTest, KillRaisesOnlyDeath) {
    health->Kill(DamageTypes::Electricity);
    EXPECT_EQ(journal(), (std::vector<std::string>{"die type 10 dead"}));
    // Kill leaves the time of the last attack alone, so a death by Kill does not count as an
    // attack.
    EXPECT_FALSE(health->AttackedRecently(5.0f));
}

TEST_F(HealthTest, LaserImmunityIgnoresOnlyLaser) {
    health->SetIsLaserImmunity(true);
    health->ApplyDamage(100.0f, DamageTypes::Laser, nullptr);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 500.0f);
    health->ApplyDamage(100.0f, DamageTypes::Burn, nullptr);
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 400.0f);
}

TEST_F(HealthTest, BlockerRefusesHitsOnceInitialised) {
    auto* shield = victim->AddComponent<Shield>();
    shield->up = true;
    Step();  // first frame: the Health initialises and finds the blocker
    health->ApplyDamage(100.0f, DamageTypes::Shot, nullptr);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 500.0f);
    // A refused hit leaves no trace at all: no event, no lost points and no attack time.
    EXPECT_FALSE(health->AttackedRecently(5.0f));
    shield->up = false;
    health->ApplyDamage(100.0f, DamageTypes::Shot, nullptr);
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 400.0f);
}

TEST_F(HealthTest, ArmorAbsorbsBeforeTheHitPoints) {
    auto* armor = victim->AddComponent<game::Armor>();
    armor->SetCurrentArmor(1.0f);
    health->ApplyDamage(50.0f, DamageTypes::Shot, nullptr);
    // Full armor is worth 200 points of damage, so a hit of 50 costs 50 / 200 = 0.25 of it.
    EXPECT_FLOAT_EQ(armor->CurrentArmor(), 0.75f);
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 500.0f);
    // A hit that the armor takes entirely still raises OnDamage, with the remaining 0, and still
    // counts as a recent attack.
    EXPECT_EQ(journal(), (std::vector<std::string>{"damage 0 type 2 alive"}));
    EXPECT_TRUE(health->AttackedRecently(5.0f));

    armor->SetCurrentArmor(0.1f);
    health->ApplyDamage(50.0f, DamageTypes::Shot, nullptr);
    EXPECT_EQ(armor->CurrentArmor(), 0.0f);
    // Armor of 0.1 absorbs 20 points and is used up; the other 30 reach the Health: 500 - 30 =
    // 470.
    EXPECT_NEAR(health->GetCurrentHealthNumeric(), 470.0f, 1e-3f);
    health->ApplyDamage(50.0f, DamageTypes::Shot, nullptr);
    EXPECT_NEAR(health->GetCurrentHealthNumeric(), 420.0f, 1e-3f);
}

TEST_F(HealthTest, Squash) {
    health->Squash(false, DamageTypes::TankSquash);
    // A squash that does not kill brings the points down to 40 percent of the maximum, 0.4 * 500 =
    // 200.
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), 200.0f);
    EXPECT_TRUE(health->IsSquashed());

    health->ResetHealth(0.3f);  // 150, below 40 percent: a hit of 0 that still counts
    journal().clear();
    health->Squash(false, DamageTypes::TankSquash);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), 150.0f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"damage 0 type 9 alive"}));

    // With true the squash kills whatever points are left, and its damage type becomes the death
    // type.
    health->Squash(true, DamageTypes::TankSquash);
    EXPECT_TRUE(health->Dead());
    EXPECT_EQ(health->DeathDamageType(), DamageTypes::TankSquash);
}

TEST_F(HealthTest, AttackedRecentlyAndReset) {
    EXPECT_FALSE(health->AttackedRecently(5.0f));
    StepTo(1.0f);
    health->ApplyDamage(600.0f, DamageTypes::Punch, nullptr);
    // The hit came at 1 s, so this is 4.75 s later. At 6 s exactly 5 s have passed, and that no
    // longer counts as recent.
    StepTo(5.75f);
    EXPECT_TRUE(health->AttackedRecently(5.0f));
    StepTo(6.0f);
    EXPECT_FALSE(health->AttackedRecently(5.0f));

    journal().clear();
    // The reset revives the victim and clears the death type and the attack time without raising
    // an event, so subscribers have to be reset separately.
    health->ResetStates();
    EXPECT_FALSE(health->Dead());
    EXPECT_EQ(health->GetCurrentHealthNumeric(), 500.0f);
    EXPECT_EQ(health->DeathDamageType(), 0);
    EXPECT_FALSE(health->AttackedRecently(5.0f));
    EXPECT_TRUE(journal().empty());
}

TEST_F(HealthTest, AHitEnablesADisabledHealth) {
    health->SetEnabled(false);
    health->ApplyDamage(1.0f, DamageTypes::Punch, nullptr);
    EXPECT_TRUE(health->enabled());
}

// Amounts that are not finite numbers are refused with an error and change nothing.
TEST_F(HealthTest, NonFiniteDamageIsRefused) {
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        // Clearing for each amount makes the count of 1 apply to that amount alone. It also leaves
        // just the message for the last one, negative infinity, to be matched after the loop.
        log.Clear();
        health->ApplyDamage(bad, DamageTypes::Shot, nullptr);
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_EQ(health->GetCurrentHealthNumeric(), 500.0f);
    }
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(health->AttackedRecently(5.0f));
    EXPECT_TRUE(log.Contains(
        LogType::Error,
        "Damage -Infinity of type 2 refused on game object with name 'victim': not a finite number."));
}

TEST_F(HealthTest, DestroyedSubscriberIsNotCalled) {
    GameObject* other = Make("other");
    auto* outsider = other->AddComponent<Watcher>();
    outsider->Watch(health);
    Object::Destroy(other);
    // The step lets the destruction finish before the hit is made.
    Step();
    health->ApplyDamage(10.0f, DamageTypes::Punch, nullptr);
    // The victim's own watcher still gets the event, so losing one subscriber does not disturb the
    // others.
    EXPECT_EQ(journal().size(), 1u);
}

TEST_F(HealthTest, TargetBoneWithoutAnimatorIsTheObject) {
    EXPECT_EQ(health->GetTargetBone(), victim->transform());
}

TEST_F(HealthTest, DeathBloodShowsForThreeSecondsAndHidesOnReset) {
    GameObject* blood = Make("blood");
    GameObject* dog = Make("dog");
    auto* dogHealth = dog->AddComponent<Health>();
    runtime.BeginConstruction();  // as a scene load: the editor-set field is in place before creation
    auto* manager = dog->AddComponent<game::DeathBloodManager>();
    manager->bloodObject = blood;
    runtime.EndConstruction();
    // When created, the manager hides the blood and disables itself; the death of the Health on
    // the same object wakes it.
    EXPECT_FALSE(blood->activeSelf());
    EXPECT_FALSE(manager->enabled());

    StepTo(1.0f);
    dogHealth->Kill(DamageTypes::Bite);
    EXPECT_TRUE(blood->activeSelf());
    StepTo(3.75f);
    EXPECT_TRUE(blood->activeSelf());
    // Killed at 1 s, the dog has blood until 4 s: it still shows 2.75 s after the death and is
    // gone at 3 s.
    StepTo(4.0f);
    EXPECT_FALSE(blood->activeSelf());
    EXPECT_FALSE(manager->enabled());

    // The Health must be revived first, because a dead one ignores Kill and the blood would not
    // show again.
    dogHealth->ResetStates();
    dogHealth->Kill(DamageTypes::Bite);
    EXPECT_TRUE(blood->activeSelf());
    // The reset hides the blood at once, without waiting for the three seconds to pass.
    manager->ResetStates();
    EXPECT_FALSE(blood->activeSelf());
}

TEST_F(HealthTest, ResetorResetsEveryImplementerBelowItCollectedOnce) {
    GameObject* root = Make("human");
    GameObject* child = Make("body", root);
    auto* rootHealth = root->AddComponent<Health>();
    auto* childHealth = child->AddComponent<Health>();
    child->SetActive(false);  // inactive ones are reset too
    auto* resetor = root->AddComponent<game::Resetor>();
    rootHealth->Kill(0);
    childHealth->Kill(0);
    // The first reset collects the components to reset, and later resets reuse that list.
    resetor->ResetStates();
    EXPECT_FALSE(rootHealth->Dead());
    EXPECT_FALSE(childHealth->Dead());

    auto* late = root->AddComponent<Health>();  // added after the first reset: never reset by it
    late->Kill(0);
    // Killed again to show that the collected list still works; root and late differ only in when
    // they were added.
    rootHealth->Kill(0);
    resetor->ResetStates();
    EXPECT_TRUE(late->Dead());
    EXPECT_FALSE(rootHealth->Dead());
}

}  // namespace coretest
