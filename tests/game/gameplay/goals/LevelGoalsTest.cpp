/*
 * Drives the level goals through the calls that advance them, and checks the HUD lines, the stored
 * preferences and the money in the player save. A test that needs earlier progress writes it to
 * the preferences before MakeGoals, because the goals load it in the Step that ends MakeGoals.
 * ReachLevel then fills the five counted goals, and the following Step raises the level. Messages
 * and the end screen run on game time, so the tests step the clock between checks.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/gameplay/goals/QuestsManager.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::QuestsManager;

namespace gameplaytest {

// The game scene's level goals with their six HUD lines, the message text, the end screen, the pause
// service, the saves and the edition; over a fresh preference store.
class LevelGoalsTest : public coretest::GameTest {
protected:
    // The English texts are loaded because tests compare whole lines such as "Coins collected:
    // 0/31".
    LevelGoalsTest() {
        PlayerPrefs::SetStore(&store);
        game::LocalizationManager::Instance().Load("en");
    }
    ~LevelGoalsTest() override {
        PlayerPrefs::SetStore(nullptr);
        // The end of the game sets the time scale to 0, and it is static, so it would carry over
        // into the next test.
        Time::SetTimeScale(1.0f);
    }

    // Call it after seeding preferences or changing the scene: its last line runs the first frame,
    // in which the goals read both. The default title is one that pays for goals; pass another to
    // test without pay.
    QuestsManager* MakeGoals(game::GameTitle title = game::GameTitle::Orrin) {
        // The container gets only a raw pointer, so the fixture keeps the config alive.
        config = std::make_unique<game::GameConfigScriptableObject>();
        config->title = title;
        Make("config")->AddComponent<game::ConfigContainer>()->gameConfig = config.get();
        saves = Make("saves")->AddComponent<game::SaveEntities>();
        pauser = Make("pauser")->AddComponent<game::Pauser>();
        goals = Make("QuestsManager")->AddComponent<QuestsManager>();
        for (Ref<Text>* line :
             {&goals->coiny, &goals->Gangster, &goals->streetCop, &goals->car, &goals->bike, &goals->vehicle})
            *line = Make("line")->AddComponent<Text>();
        message = Make("dalsiLevel")->AddComponent<Text>();
        goals->dalsiLevel = message->gameObject();
        goals->konecHry = Make("konecHry");
        // Hidden at the start, so that activeSelf() later shows whether the goals turned the end
        // screen on.
        goals->konecHry->SetActive(false);
        Step();
        return goals;
    }
    int Money() { return saves->PlayerSave()->score; }
    // Returns what follows the last space: "Coins collected: 0/31" gives "0/31". With no space,
    // rfind gives npos, npos + 1 wraps to 0, and the whole text comes back.
    static std::string Line(const Ref<Text>& text) {
        const std::string& s = text->text();
        return s.substr(s.rfind(' ') + 1);
    }
    // Every goal of the current level reached, the car goal last.
    void ReachLevel() {
        // Loops on the flags and not on a fixed count, so it works from any saved numbers: 0/3
        // takes three calls, 3/6 three more, 6/6 just one. The level itself does not rise here but
        // in the next Step.
        while (!goals->gangBool)
            goals->pridateGang();
        while (!goals->copBool)
            goals->pridateCop();
        while (!goals->bikeNBool)
            goals->pridateBike();
        while (!goals->vehicNBool)
            goals->pridateVehicle();
        while (!goals->carNBool)
            goals->pridateCar();
    }

    PreferenceStore store;
    std::unique_ptr<game::GameConfigScriptableObject> config;
    game::SaveEntities* saves = nullptr;
    game::Pauser* pauser = nullptr;
    QuestsManager* goals = nullptr;
    Text* message = nullptr;
};

TEST_F(LevelGoalsTest, FirstRunWritesTheMaximaAndShowsEmptyGoals) {
    MakeGoals();
    EXPECT_EQ(goals->coiny->text(), "Coins collected: 0/31");
    EXPECT_EQ(Line(goals->Gangster), "0/3");
    EXPECT_EQ(Line(goals->streetCop), "0/3");
    EXPECT_EQ(Line(goals->car), "0/3");
    EXPECT_EQ(Line(goals->bike), "0/2");
    EXPECT_EQ(Line(goals->vehicle), "0/3");
    // The default of -1 tells a stored 0 from a missing key. The car counter, in contrast, has no
    // key until it first advances.
    EXPECT_EQ(PlayerPrefs::GetInt("coiny", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("bikeNMax"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("copMax"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("carN"));
    EXPECT_FALSE(message->enabled());
}

TEST_F(LevelGoalsTest, MenuSceneDoesNothing) {
    // Must come before MakeGoals, whose Step is where the goals would otherwise write their first
    // values.
    runtime.ReplaceActiveScene("Menu", 1);
    MakeGoals();
    EXPECT_FALSE(PlayerPrefs::HasKey("coiny"));
    EXPECT_EQ(goals->coiny->text(), "");
}

TEST_F(LevelGoalsTest, ReachingAGoalShowsTheMessagePaysAndStopsCounting) {
    MakeGoals();
    goals->pridateCar();
    goals->pridateCar();
    EXPECT_EQ(PlayerPrefs::GetInt("carN"), 2);
    EXPECT_EQ(Money(), 0);
    goals->pridateCar();
    EXPECT_TRUE(goals->carNBool);
    EXPECT_TRUE(message->enabled());
    // The separator is a backslash followed by the letter n, two characters, not a line break.
    EXPECT_EQ(message->text(), "Goal reached:\\n" + goals->car->text());
    // The pay is one of four amounts, so the actual one is kept to compare with the save now and
    // with the balance after a further call.
    const int reward = Money();
    EXPECT_TRUE(reward == 100 || reward == 150 || reward == 200 || reward == 250) << reward;
    EXPECT_EQ(PlayerPrefs::GetInt("SaveRoot>playerSave|Param:score"), reward);

    goals->pridateCar();  // nothing until the next level
    EXPECT_EQ(goals->carN, 3);
    EXPECT_EQ(Money(), reward);
    StepTo(2.25f);
    EXPECT_FALSE(message->enabled());
}

TEST_F(LevelGoalsTest, OtherEditionsPayNothing) {
    MakeGoals(game::GameTitle::Tessel);
    for (int i = 0; i < 3; ++i)
        goals->pridateCar();
    EXPECT_TRUE(goals->carNBool);
    EXPECT_EQ(Money(), 0);
}

TEST_F(LevelGoalsTest, CompletingALevelDoublesTheMaximaAndShowsTheLevel) {
    MakeGoals();
    ReachLevel();
    Step(0.25f);
    EXPECT_EQ(goals->questCounter, 1);
    // The counters carry over and only the maxima double: 3/3 becomes 3/6 and the bikes' 2/2
    // becomes 2/4. The reached flags are cleared so that counting can go on.
    EXPECT_EQ(Line(goals->Gangster), "3/6");
    EXPECT_EQ(Line(goals->streetCop), "3/6");
    EXPECT_EQ(Line(goals->car), "3/6");
    EXPECT_EQ(Line(goals->bike), "2/4");
    EXPECT_EQ(Line(goals->vehicle), "3/6");
    EXPECT_EQ(PlayerPrefs::GetInt("bikeNMax"), 4);
    EXPECT_FALSE(goals->carNBool);
    // The new level is not stored at once; its key appears together with the "Level 1" message,
    // checked 2 s later.
    EXPECT_FALSE(PlayerPrefs::HasKey("questCounter"));

    const float levelUp = Time::time();
    while (Time::time() < levelUp + 2.0f)
        Step(0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("questCounter"), 1);
    EXPECT_TRUE(message->enabled());
    EXPECT_EQ(message->text(), "Level 1");
    // Still shown at 5.75 s after the level rose, and gone two frames of 0.25 s later, at about
    // 6.25 s.
    while (Time::time() < levelUp + 5.75f)
        Step(0.25f);
    EXPECT_TRUE(message->enabled());
    Step(0.25f, 2);
    EXPECT_FALSE(message->enabled());

    // The next level counts on toward the doubled maxima; the counters were stored as they went.
    goals->pridateBike();
    EXPECT_EQ(Line(goals->bike), "3/4");
    EXPECT_EQ(PlayerPrefs::GetInt("bikeN"), 3);
}

TEST_F(LevelGoalsTest, CoinsStopAtTheMaximumAndTheFifthLevelEndsTheGameWithThem) {
    MakeGoals();
    // The car maximum goes 3, 6, 12, 24, 48 over the first four completions.
    for (int level = 0; level < 5; ++level) {
        ReachLevel();
        Step(0.25f);
    }
    EXPECT_EQ(Line(goals->car), "48/48");  // the fifth completion does not double
    EXPECT_FALSE(goals->konec);
    // 5 s pass with the fifth level complete but no coins collected, and the game must not end: it
    // needs both.
    Step(0.25f, 20);
    EXPECT_FALSE(goals->konecHry->activeSelf());

    // One call more than the 31 coins there are, to show that the counter stops at its maximum.
    for (int i = 0; i < 32; ++i)
        goals->ProccessCoin();
    EXPECT_EQ(goals->coiny->text(), "Coins collected: 31/31");
    EXPECT_EQ(PlayerPrefs::GetInt("coiny"), 31);
    Step(0.25f);
    EXPECT_TRUE(goals->konec);
    // The end is decided one frame after both conditions hold; the screen, the pauser's flag and
    // the stopped time are checked 2.25 s after that.
    Step(0.25f, 9);
    EXPECT_TRUE(goals->konecHry->activeSelf());
    EXPECT_TRUE(pauser->endGame);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(LevelGoalsTest, RestartWithEveryGoalAtItsMaximumReachesEachAgainOnItsNextAdvance) {
    for (const char* key :
         {"carN", "carNMax", "bikeN", "bikeNMax", "vehicN", "vehicNMax", "gang", "gangMax", "cop", "copMax"})
        PlayerPrefs::SetInt(key, 6);
    PlayerPrefs::SetInt("coiny", 5);
    PlayerPrefs::SetInt("questCounter", 1);
    MakeGoals();
    // A full counter does not count as reached on loading. The flag is set by the next advance,
    // which leaves the count at 6 but still shows the message and pays.
    EXPECT_FALSE(goals->carNBool);
    EXPECT_EQ(Line(goals->car), "6/6");
    goals->pridateCar();
    EXPECT_EQ(goals->carN, 6);
    EXPECT_TRUE(goals->carNBool);
    EXPECT_EQ(message->text(), "Goal reached:\\n" + goals->car->text());
    EXPECT_GT(Money(), 0);
}

// Saved goal numbers are outside input: counts load within 0 and their maximum, maxima are at least 1,
// and doubling a huge maximum stops at the end of the int range.
TEST_F(LevelGoalsTest, SavedGoalNumbersLoadWithinTheirRangesAndDoublingSaturates) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    for (const char* key : {"carNMax", "bikeNMax", "vehicNMax", "gangMax"})
        PlayerPrefs::SetInt(key, kHuge);
    // One below the maximum, so ReachLevel needs a single call for each of these goals and not two
    // billion.
    for (const char* key : {"carN", "bikeN", "vehicN", "gang"})
        PlayerPrefs::SetInt(key, kHuge - 1);
    // The maximum 0 is raised to 1 and the count -40 to 0, which gives the "0/1" below. After one
    // advance the maximum doubles to 2, giving "1/2".
    PlayerPrefs::SetInt("copMax", 0);
    PlayerPrefs::SetInt("cop", -40);
    PlayerPrefs::SetInt("coiny", kHuge);
    PlayerPrefs::SetInt("questCounter", -7);
    MakeGoals();
    EXPECT_EQ(goals->coiny->text(), "Coins collected: 31/31");
    EXPECT_EQ(Line(goals->streetCop), "0/1");
    EXPECT_EQ(goals->questCounter, 0);

    ReachLevel();
    Step(0.25f);
    EXPECT_EQ(goals->questCounter, 1);
    // Twice the largest int would overflow, so the doubled maximum stays at that value.
    EXPECT_EQ(PlayerPrefs::GetInt("carNMax"), kHuge);
    EXPECT_EQ(Line(goals->car), std::to_string(kHuge) + "/" + std::to_string(kHuge));
    EXPECT_EQ(Line(goals->streetCop), "1/2");
}

}  // namespace gameplaytest
