/*
 * Drives a crime manager through simulated time and checks its stars, crime weights, decay, boss
 * requests, alarms and busted state. The fixture builds a small scene: a camera with an alarm
 * source below it, a gui with one panel, and two fake boss spawners on the same object as the
 * manager. Tests set the crime value, advance the clock through Run or Step, then read the
 * manager, the spawners' request counters or the number of alarms started. Tests about bosses and
 * stars set the decay speed to zero first, so that the value holds still while time passes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "game/ai/enemies/MechAIController.h"
#include "game/ai/spawners/AIVehicleSpawner.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/CameraSounds.h"
#include "game/core/panels/PanelsManager.h"
#include "game/player/ragdoll/RagdollInteractor.h"
#include "game/player/status/CrimeManager.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::CrimeType;

namespace playertest {

// A boss spawner that places a boss whenever `placeFound` holds.
template <typename Base, typename Boss>
class FakeBossSpawner : public Base {
public:
    bool placeFound = true;
    int requests = 0;
    game::AIController* SpawnRandomAI() override {
        // Counted before the refusal below, so a test sees that a boss was asked for even when
        // none appeared.
        ++requests;
        if (!placeFound)
            return nullptr;
        auto* boss = GameObject::Create("boss")->AddComponent<Boss>();
        // Track comes from a base that depends on a template parameter, so the name is found only
        // through this->.
        this->Track(boss);
        return boss;
    }
};
using FakeMechSpawner = FakeBossSpawner<game::AIMechSpawner, game::MechAIController>;
using FakeTankSpawner = FakeBossSpawner<game::AITankSpawner, game::AIController>;

class CrimeManagerTest : public coretest::GameTest {
protected:
    CrimeManagerTest() {
        runtime.BeginConstruction();
        GameObject* camera = Make("Main Camera");
        alarmSource = Make("Sounds", camera)->AddComponent<AudioSource>();
        camera->AddComponent<game::CameraSounds>();
        GameObject* gui = Make("gui");
        Make("BustedPanel", gui)->AddComponent<game::BasicPanel>()->panelType = game::PanelType::Busted;
        panels = gui->AddComponent<game::PanelsManager>();
        panels->roots.push_back(gui);
        GameObject* services = Make("Services");
        mechs = services->AddComponent<FakeMechSpawner>();
        tanks = services->AddComponent<FakeTankSpawner>();
        crime = services->AddComponent<game::CrimeManager>();
        // Each threshold exceeded is worth one star: 151 lies above 50 and 150 and gives two, 1000
        // lies above all five.
        crime->criminalityTresholds = {50, 150, 300, 500, 800};
        // Half a second spans two frames of Run, so an alarm is seen playing and is over long
        // before the next one is due.
        crime->Alarm = std::make_shared<AudioClip>("alarm", 0.5f);
        runtime.EndConstruction();
    }

    // Steps frames of 0.25 s for the given seconds, counting the alarms that start.
    int Run(float seconds) {
        int alarms = 0;
        for (float t = 0; t < seconds; t += 0.25f) {
            Step(0.25f);
            const bool playing = alarmSource->isPlaying();
            // Counts the change from silent to playing, so an alarm heard over several frames adds
            // one. The frame length of 0.25 is exact in binary, so the loop gathers no rounding
            // error.
            alarms += playing && !wasPlaying;
            wasPlaying = playing;
        }
        return alarms;
    }

    AudioSource* alarmSource;
    game::PanelsManager* panels;
    FakeMechSpawner* mechs;
    FakeTankSpawner* tanks;
    game::CrimeManager* crime;
    // Kept between calls of Run, so an alarm that plays across two calls is not counted twice.
    bool wasPlaying = false;
};

TEST_F(CrimeManagerTest, StarsNeedAValueStrictlyAboveTheirThreshold) {
    crime->decreaseCriminalitySpeed = 0;
    mechs->placeFound = tanks->placeFound = false;
    const struct {
        float value;
        int stars;
    } cases[] = {{0, 0},      {50, 0},  {50.5f, 1}, {150, 1}, {151, 2},
                 {300.5f, 3}, {500, 3}, {799, 4},   {800, 4}, {1000, 5}};
    for (const auto& c : cases) {
        crime->SetCrime(c.value);
        Step(0.25f);
        EXPECT_EQ(crime->StarCount(), c.stars) << c.value;
    }
}

TEST_F(CrimeManagerTest, CrimesAddTheirWeightsUpToTheCap) {
    const struct {
        CrimeType type;
        float weight;
    } cases[] = {{CrimeType::KillPerson, 110},  {CrimeType::PunchPerson, 5},
                 {CrimeType::ShotPerson, 25},   {CrimeType::HitPersonByVehicle, 5},
                 {CrimeType::StealVehicle, 35}, {CrimeType::KillPersonGanster, 35}};
    for (const auto& c : cases) {
        // Back to 100 before each crime, so that the weights do not pile up; a KillPerson then
        // gives 210.
        crime->SetCrime(100);
        crime->MarkCrime(c.type);
        EXPECT_FLOAT_EQ(crime->CriminalityValue(), 100 + c.weight) << static_cast<int>(c.type);
    }
    // 990 + 110 would be 1100, and the cap cuts it to 1000.
    crime->SetCrime(990);
    crime->MarkCrime(CrimeType::KillPerson);
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 1000);
    crime->MarkCrime(static_cast<CrimeType>(42));  // unknown: only the cap
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 1000);
    crime->SetCrime(1500);  // set directly: no cap
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 1500);
    mechs->placeFound = tanks->placeFound = false;
    // Decay takes 2 per second and does not pull a value above the cap down to it: 1500 becomes
    // 1498 after four frames.
    Run(1.0f);
    EXPECT_FLOAT_EQ(crime->CriminalityValue(), 1498);
}

TEST_F(CrimeManagerTest, TheValueDecaysOverTimeAndStaysAtZero) {
    crime->MarkCrime(CrimeType::KillPerson);
    crime->MarkCrime(CrimeType::KillPerson);
    // Two kills give 220 and 35 s take 70 away. The 150 left equals the second threshold without
    // exceeding it, hence one star.
    Run(35.0f);
    EXPECT_NEAR(crime->CriminalityValue(), 150, 1e-3);
    EXPECT_EQ(crime->StarCount(), 1);
    // 100 s would take 200 from the remaining 150, so the value must stop at exactly zero.
    Run(100.0f);
    EXPECT_EQ(crime->CriminalityValue(), 0);
    EXPECT_EQ(crime->StarCount(), 0);
}

TEST_F(CrimeManagerTest, OneBossAtATimeAndTheNextNoSoonerThanTenSecondsAfter) {
    crime->decreaseCriminalitySpeed = 0;
    crime->SetCrime(1000);
    Run(0.25f);
    ASSERT_EQ(mechs->requests + tanks->requests, 1);
    Run(20.0f);  // the first lives: no second
    EXPECT_EQ(mechs->requests + tanks->requests, 1);

    crime->ResetStates();  // removes the boss; the stars come back at once
    crime->SetCrime(1000);
    // More than 20 s have passed since the first request, yet none follows here: the wait runs
    // from the loss of the boss, not from the request for it. The second comes between 9.5 and 11
    // s after the reset.
    Run(9.5f);
    EXPECT_EQ(mechs->requests + tanks->requests, 1);
    Run(1.5f);
    EXPECT_EQ(mechs->requests + tanks->requests, 2);
}

TEST_F(CrimeManagerTest, NoPlaceForABossTriesAgainTenSecondsLater) {
    crime->decreaseCriminalitySpeed = 0;
    mechs->placeFound = tanks->placeFound = false;
    crime->SetCrime(1000);
    Run(0.25f);
    EXPECT_EQ(mechs->requests + tanks->requests, 1);
    // The failed request starts the wait as well; otherwise the manager would ask again on the
    // next frame.
    Run(9.5f);
    EXPECT_EQ(mechs->requests + tanks->requests, 1);
    Run(1.0f);
    EXPECT_EQ(mechs->requests + tanks->requests, 2);
}

TEST_F(CrimeManagerTest, AMechBossSoundsTheAlarmEveryTenToFifteenSecondsATankNone) {
    crime->decreaseCriminalitySpeed = 0;
    tanks->placeFound = false;  // a tank would be no boss: only the mech comes
    crime->SetCrime(1000);
    int alarms = 0;
    while (mechs->requests == 0) {  // the tank spawner may be asked first
        alarms += Run(0.25f);
        ASSERT_LT(Time::time(), 200.0f);
    }
    alarms += Run(9.5f);
    EXPECT_EQ(alarms, 1);  // at once, then not before 10 s have passed
    // This run ends 15 s after the first alarm. With gaps of 10 to 15 s, exactly one more fits,
    // since a third would need at least 20 s.
    EXPECT_EQ(Run(5.5f), 1);
    crime->SetCrime(700);  // four stars: silent
    EXPECT_EQ(Run(30.0f), 0);

    crime->ResetStates();
    Run(0.25f);  // the mech is gone
    // The roles are swapped once the mech is gone: a mech request now fails, and the loop goes on
    // until the tank spawner is asked.
    mechs->placeFound = false;
    tanks->placeFound = true;
    crime->SetCrime(1000);
    alarms = 0;
    while (tanks->requests == 0) {
        alarms += Run(0.25f);
        ASSERT_LT(Time::time(), 400.0f);
    }
    alarms += Run(30.0f);
    EXPECT_EQ(alarms, 0);
}

TEST_F(CrimeManagerTest, BustedKeepsThePlayerDownAndShowsTheBustedScreen) {
    GameObject* player = Make("player");
    player->SetTag(game::Tags::Player);
    auto* ragdoll = player->AddComponent<game::RagdollInteractor>();  // made after the crime manager
    Step();
    // The ragdoll did not exist when the manager was created, so the manager has to find it later
    // for the block to reach it.
    crime->SetBusted(true);
    EXPECT_TRUE(crime->Busted());
    EXPECT_TRUE(ragdoll->standUpBlocked);
    EXPECT_TRUE(panels->CompareActivePanel(game::PanelType::Busted));
    crime->SetBusted(false);
    EXPECT_FALSE(crime->Busted());
    EXPECT_FALSE(ragdoll->standUpBlocked);
}

}  // namespace playertest
