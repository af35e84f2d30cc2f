/*
 * Sets a pedestrian or the player alight, dissolving or electrified, and checks how long it lasts,
 * what damage it deals and which effects show. Watch ties the fixture to one human: it keeps his
 * fire manager and health and subscribes to his damage, so that his hits land in one list for the
 * tests to count. Creating the human therefore comes before anything that uses fire or health, and
 * a test with two humans clears the list between them. Durations are checked from both sides,
 * shortly before the limit and after it.
 */
#include "game/player/effects/HumanFireManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/Resetor.h"
#include "game/core/settings/AudioClipsScriptableObject.h"
#include "game/player/effects/MeshEffect.h"
#include "game/player/effects/ParticlesGroup.h"
#include "tests/game/player/PlayerScene.h"
#include "tests/support/Characters.h"

using namespace engine;

namespace playertest {

class HumanFireManagerTest : public PlayerScene {
protected:
    HumanFireManagerTest() {
        // One clip of 100 s, longer than a test here runs, so a yell once started is still among
        // the voices when OneShots counts them.
        yells.clips = {std::make_shared<AudioClip>("Yell", 100.0f)};
        agressor = Make("Agressor");
    }

    GameObject* Pedestrian() {
        return Watch(Instantiate(test_support::Characters::Pedestrian(), {0, 0, 0}, {}));
    }
    GameObject* Player() { return Watch(CreatePlayer()); }
    // Points the fixture at this human. A later call replaces fire and health, so the earlier
    // human can no longer be checked through them.
    GameObject* Watch(GameObject* human) {
        fire = human->GetComponent<game::HumanFireManager>();
        fire->yellClips = &yells;
        health = human->GetComponent<game::Health>();
        health->OnDamage.Add(this, &HumanFireManagerTest::OnDamage);
        return human;
    }
    void OnDamage(float damage, int type, GameObject* from) { hits.push_back({damage, type, from}); }
    int HitsOfType(int type) const {
        int n = 0;
        for (const Hit& h : hits)
            n += h.type == type ? 1 : 0;
        return n;
    }
    GameObject* Effect(const char* name) const {
        return fire->transform()->Find(std::string("Effects/") + name)->gameObject();
    }
    int OneShots() const {
        auto* audio = fire->GetComponent<AudioSource>();
        int n = 0;
        for (const AudioVoice& v : AudioSystem::Current().voices())
            n += v.source == audio ? 1 : 0;
        return n;
    }

    struct Hit {
        float damage;
        int type;
        GameObject* from;
    };
    game::AudioClipsScriptableObject yells;
    GameObject* agressor = nullptr;
    game::HumanFireManager* fire = nullptr;
    game::Health* health = nullptr;
    std::vector<Hit> hits;
};

TEST_F(HumanFireManagerTest, APedestrianInAFlameIgnitesAfterAboutPointEightThreeSeconds) {
    Pedestrian();
    Step(0.02f);
    float added = 0.0f;
    float ignitedAt = -1.0f;
    const float start = Time::time();
    // Gives up after 100 frames (2 s), leaving ignitedAt at -1 so the check below fails. Ignition
    // on the 42nd call would read 41 x 0.02 = 0.82 s, with 42 x 0.028 = 1.176 heat added and about
    // 2.35 health lost.
    for (int i = 0; i < 100 && ignitedAt < 0; ++i) {
        fire->Heat(1.4f * 0.02f, agressor);
        added += 1.4f * 0.02f;
        if (fire->IsBurning()) {
            ignitedAt = Time::time() - start;
            // Two damage for each unit of heat, nothing else yet.
            EXPECT_NEAR(health->maxHealth - health->GetCurrentHealthNumeric(), 2.0f * added, 1e-3f);
        }
        Step(0.02f);
    }
    EXPECT_NEAR(ignitedAt, 0.83f, 0.04f);
    EXPECT_EQ(HitsOfType(game::DamageTypes::Burn), static_cast<int>(hits.size()));
    EXPECT_EQ(hits.front().from, agressor);
    EXPECT_FALSE(fire->IsBurningByAcid());
}

TEST_F(HumanFireManagerTest, BurningLastsElevenSecondsWithATickEveryTwo) {
    struct Case {
        bool player;
        float tick;
    };
    for (const Case& c : {Case{false, 25.0f}, Case{true, 12.5f}}) {
        SCOPED_TRACE(c.player ? "player" : "pedestrian");
        hits.clear();
        GameObject* human = c.player ? Player() : Pedestrian();
        Step(0.25f);
        const float start = Time::time();
        fire->StartFire(agressor, false);
        EXPECT_TRUE(Effect("FireMesh")->activeSelf());
        // The player's wardrobe wears a shirt, over which the flames spread.
        EXPECT_EQ(fire->rendererUpdater->Mesh(),
                  human->transform()->Find(c.player ? "Clothes/Shirt White" : "Model")->gameObject());
        EXPECT_TRUE(fire->particlesGroup->GetComponent<ParticleSystem>()->isPlaying());
        Step(0.25f);
        ASSERT_EQ(hits.size(), 1u) << "the first tick comes at the next frame";
        // In frames of 0.25 s the loop ends at 10.75 s, still inside the burn; twelve more frames
        // go well past its end. Ticks at about 0, 2, 4, 6, 8 and 10 s make the six hits.
        while (Time::time() < start + 10.7f)
            Step(0.25f);
        EXPECT_TRUE(fire->IsBurning());
        Step(0.25f, 12);
        EXPECT_FALSE(fire->IsBurning());
        ASSERT_EQ(hits.size(), 6u);
        for (const Hit& h : hits) {
            EXPECT_FLOAT_EQ(h.damage, c.tick);
            EXPECT_EQ(h.type, game::DamageTypes::Burn);
            EXPECT_EQ(h.from, agressor);
        }
        EXPECT_FALSE(fire->rendererUpdater->enabled());
        EXPECT_FALSE(fire->particlesGroup->GetComponent<ParticleSystem>()->isPlaying());
        Object::DestroyImmediate(human);
        Step(0.25f);
    }
}

TEST_F(HumanFireManagerTest, ReignitingABurningPersonExtendsTheBurnWithoutAnExtraTickOrYell) {
    Pedestrian();
    Step(0.25f);
    fire->StartFire(agressor, false);
    Step(0.25f, 2);
    ASSERT_EQ(OneShots(), 1);
    // This is 3.25 s after the start, so the ticks at about 0 and 2 s have come and the next is
    // not yet due.
    StepTo(Time::time() + 2.75f);
    ASSERT_EQ(hits.size(), 2u);
    const float reignitedAt = Time::time();
    fire->StartFire(agressor, false);
    // A fresh fire would tick at this frame; the count staying at 2 shows that the running tick
    // rhythm is kept.
    Step(0.25f);
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(OneShots(), 1);
    // The first fire alone would end 11 - 3.25 = 7.75 s after the second StartFire, so burning at
    // 10.75 s proves the extension. Two more frames reach 11.25 s.
    while (Time::time() < reignitedAt + 10.7f)
        Step(0.25f);
    EXPECT_TRUE(fire->IsBurning());
    Step(0.25f, 2);
    EXPECT_FALSE(fire->IsBurning());
}

TEST_F(HumanFireManagerTest, AcidBurnsWithAcidTicksAndTheAcidEffect) {
    Pedestrian();
    Step(0.25f);
    fire->StartFire(agressor, true);
    Step(0.25f);
    EXPECT_TRUE(fire->IsBurningByAcid());
    EXPECT_TRUE(Effect("AcidMesh")->activeSelf());
    EXPECT_FALSE(Effect("FireMesh")->activeSelf());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].type, game::DamageTypes::Acid);
    // Fire while dissolving switches the kind of the next ticks.
    fire->StartFire(agressor, false);
    Step(0.25f, 8);
    EXPECT_FALSE(fire->IsBurningByAcid());
    EXPECT_EQ(hits.back().type, game::DamageTypes::Burn);
}

TEST_F(HumanFireManagerTest, LightningElectrifiesForTwoSecondsWithElectricDamage) {
    Pedestrian();
    Step(0.25f);
    fire->StartElectricity(agressor, 40.0f);
    // No frame has run yet: the strike's damage is dealt inside StartElectricity, unlike the first
    // fire tick.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].damage, 40.0f);
    EXPECT_EQ(hits[0].type, game::DamageTypes::Electricity);
    EXPECT_TRUE(fire->IsElectrified());
    EXPECT_TRUE(Effect("ElectricMesh")->activeSelf());
    Step(0.25f, 7);
    EXPECT_TRUE(fire->IsElectrified());
    Step(0.25f, 2);
    EXPECT_FALSE(fire->IsElectrified());
    EXPECT_FALSE(Effect("ElectricMesh")->activeSelf());
    EXPECT_FALSE(fire->electricParticlesGroup->GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(HumanFireManagerTest, APersonWithoutElectricPartsIgnoresLightning) {
    Pedestrian();
    // The particle group decides: without it the strike deals no damage either, not just no
    // sparks.
    fire->electricParticlesGroup = nullptr;
    fire->StartElectricity(agressor, 40.0f);
    Step(0.25f);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(fire->IsElectrified());
    EXPECT_FALSE(fire->HasElectricEffects());
}

TEST_F(HumanFireManagerTest, AResetPutsOutFireAndElectricity) {
    GameObject* human = Pedestrian();
    Step(0.25f);
    fire->StartFire(agressor, false);
    fire->StartElectricity(agressor, 1.0f);
    Step(0.25f);
    human->GetComponent<game::Resetor>()->ResetStates();
    // Checked with no frame in between, so ResetStates itself has to put everything out.
    EXPECT_FALSE(fire->IsBurning());
    EXPECT_FALSE(fire->IsElectrified());
    for (const char* effect : {"FireMesh", "AcidMesh", "ElectricMesh"})
        EXPECT_FALSE(Effect(effect)->activeSelf()) << effect;
    // Three seconds are longer than the two between ticks, so a tick left running would add a hit.
    const size_t before = hits.size();
    Step(0.25f, 12);
    EXPECT_EQ(hits.size(), before);
}

}  // namespace playertest
