/*
 * Runs the job manager, mission label, countdowns, quest line and mini map together over simulated
 * frames and checks both what the player would see and what reaches the save. The fixture builds
 * the whole scene anew for each test. Jobs start through the manager, which returns a key that
 * later calls must present, and its state flows on into the texts, icons and arrows. Step and
 * StepTo move the clock that countdowns, time-outs and arrow updates depend on. Some tests skip
 * the manager and drive a single widget directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/gameplay/quests/GameplayObjective.h"
#include "game/ui/hud/MissionLabel.h"
#include "game/ui/hud/MissionTimeLabel.h"
#include "game/ui/hud/QuestInfoControl.h"
#include "game/ui/map/MiniMap.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::TargetCursorType;

namespace uitest {

// The shared mission text with its job label and countdown, the quest line, a mini map with its two
// arrows and job icons, the player at the origin under a camera looking along +z, the saves and the job
// manager.
class MissionsTest : public coretest::GameTest {
protected:
    MissionsTest() {
        // Stored prefs outlive a single test, so they are wiped before the saves are created.
        PlayerPrefs::DeleteAll();
        runtime.settings().AddTag(game::Tags::MainCamera);
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        GameObject* cameraObject = Make("Main Camera");
        cameraObject->SetTag(game::Tags::MainCamera);
        cameraObject->AddComponent<Camera>();

        // The bracket spans both adding the components and assigning their references:
        // missionText, the cursors and the icons are set only after AddComponent has returned.
        runtime.BeginConstruction();
        Make("Config")->AddComponent<game::ConfigContainer>()->gameConfig = &config;
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
        GameObject* hud = Make("SharedGui");
        auto* shared = hud->AddComponent<game::SharedGui>();
        missionText = Make("MissionText", hud);
        shared->missionText = missionText;
        jobText = Make("JobText", missionText)->AddComponent<Text>();
        label = jobText->gameObject()->AddComponent<game::MissionLabel>();
        countdownText = Make("Countdown", missionText)->AddComponent<Text>();
        countdown = countdownText->gameObject()->AddComponent<game::MissionTimeLabel>();
        GameObject* questObject = Make("QuestInfo", hud);
        questLine = questObject->AddComponent<game::QuestInfoControl>();
        questLine->textDescription = Make("Description", questObject)->AddComponent<Text>();
        questLine->textCountDown = Make("CountDown", questObject)->AddComponent<Text>();

        GameObject* mapObject = Make("MiniMap", hud);
        miniMap = mapObject->AddComponent<game::MiniMap>();
        miniMap->miniMapCamera = Make("MapCamera", mapObject)->AddComponent<Camera>();
        miniMap->miniMapCamera->SetOrthographic(true);
        // The size is negative, yet its magnitude sets the range: the cursor test expects a target
        // 50 ahead to lie on the map and one 200 ahead to lie outside it.
        miniMap->miniMapCamera->SetOrthographicSize(-100);
        miniMap->targetCursor = Make("TargetCursor", mapObject)->transform();
        miniMap->objectiveCursor = Make("ObjectiveCursor", mapObject)->transform();
        miniMap->taxiTargetIcon = Icon("Taxi");
        miniMap->fireTargetIcon = Icon("Fire");
        miniMap->objectiveIcon = Icon("Objective");
        miniMap->hangarIcon = Icon("Hangar");

        manager = Make("Missions")->AddComponent<game::MissionManager>();
        // The reward is read inside the event because FinishMission has already reset it to 0 by
        // the time it returns.
        manager->MissionFinished.Add({player, [this] {
                                          ++finished;
                                          rewardSeen = manager->GetRewards();
                                      }});
        runtime.EndConstruction();
        Step();
    }

    Transform* Icon(const std::string& name) {
        GameObject* o = Make(name);
        // The odd height of -3 lets a test see that only x and z are taken from a target: (30, 0,
        // 400) puts the icon at (30, -3, 400).
        o->transform()->SetPosition({0, -3, 0});
        return o->transform();
    }
    // Reads the object's own flag and ignores its parents, so a label under a hidden mission text
    // can still count as shown.
    static bool Shown(Component* c) { return c->gameObject()->activeSelf(); }
    // Result texts are looked up by id, so the checks do not depend on their wording.
    static std::string Localized(int id) { return game::LocalizationManager::Instance().GetText(id); }
    // The arrow's turn about the screen axis, -180..180.
    static float Turn(Transform* arrow) {
        const float z = arrow->localEulerAngles().z;
        // 270 becomes -90, while exactly 180 stays 180.
        return z > 180.0f ? z - 360.0f : z;
    }
    int Score() { return saves->PlayerSave()->score; }

    game::GameConfigScriptableObject config;
    GameObject* player;
    game::SaveEntities* saves;
    GameObject* missionText;
    engine::Text *jobText, *countdownText;
    game::MissionLabel* label;
    game::MissionTimeLabel* countdown;
    game::QuestInfoControl* questLine;
    game::MiniMap* miniMap;
    game::MissionManager* manager;
    int finished = 0;
    // Starts at -1 because 0 is a real answer from GetRewards, so an event that never ran can be
    // told from one that saw no reward.
    int rewardSeen = -1;
};

TEST_F(MissionsTest, NothingShowsBeforeAJob) {
    EXPECT_FALSE(Shown(label) || Shown(countdown));
    EXPECT_FALSE(Shown(miniMap->targetCursor) || Shown(miniMap->objectiveCursor));
    // Keys start at 1, so 0 must not match even though no job is running.
    EXPECT_FALSE(manager->CompareMission(0));
    EXPECT_FALSE(manager->CompareMission(-1));
    EXPECT_FALSE(manager->FinishMission(0, true));
    // The bare player's facade misses its parts; the job manager found all it needs.
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("Service"), std::string::npos) << entry.message;
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("Mission"), std::string::npos) << entry.message;
}

TEST_F(MissionsTest, ASuccessfulJobPaysItsRewardOnce) {
    saves->PlayerSave()->score = 1000;
    int stops = 0;
    const int key = manager->StartMission("Pick up the passenger", [&] { ++stops; });
    EXPECT_EQ(key, 1);
    EXPECT_TRUE(Shown(label));
    EXPECT_EQ(jobText->text(), "Pick up the passenger");
    EXPECT_TRUE(manager->SetMapTarget(key, {30, 0, 400}, TargetCursorType::Taxi));
    EXPECT_TRUE(Shown(miniMap->taxiTargetIcon));
    EXPECT_EQ(miniMap->taxiTargetIcon->position(), Vector3(30, -3, 400)) << "icons keep their own height";
    EXPECT_TRUE(manager->SetRewards(key, 100));
    // The second call replaces the first amount instead of adding to it, so the job pays 250 and
    // the score ends at 1000 + 250 = 1250.
    EXPECT_TRUE(manager->SetRewards(key, 250));
    EXPECT_EQ(Score(), 1000) << "setting a reward pays nothing";
    EXPECT_TRUE(manager->SetJobText(key, "Drive to the station"));
    EXPECT_EQ(jobText->text(), "Drive to the station");

    EXPECT_TRUE(manager->FinishMission(key, true));
    EXPECT_EQ(Score(), 1250);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(rewardSeen, 250) << "the event still reads the reward just paid";
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(manager->GetRewards(), 0);
    EXPECT_FALSE(Shown(miniMap->taxiTargetIcon) || Shown(miniMap->targetCursor));
    EXPECT_EQ(jobText->text(), Localized(game::MissionManager::SUCCESS_TEXT_ID));

    // The key died with the first finish, so a repeated call returns false and neither pays nor
    // runs the stop callback again.
    EXPECT_FALSE(manager->FinishMission(key, true));
    EXPECT_EQ(Score(), 1250);
    EXPECT_EQ(stops, 1);
    // The result text goes after 5 seconds.
    StepTo(Time::time() + 4.75f);
    EXPECT_TRUE(Shown(label));
    // 4.75 + 0.5 = 5.25 seconds, just past the limit.
    Step(0.5f);
    EXPECT_FALSE(Shown(label));
}

TEST_F(MissionsTest, ANewJobEndsTheRunningOneWithoutPay) {
    saves->PlayerSave()->score = 10;
    int firstKeyAtStop = -1;
    int secondStops = 0;
    const int first = manager->StartMission("first", [&] {
        // The replaced job's stop callback runs while its key is still current.
        firstKeyAtStop = manager->CompareMission(1) ? 1 : 0;
    });
    // The first job gets a reward, a map target and a countdown so that the replacement has
    // something of each kind to clear.
    manager->SetRewards(first, 500);
    manager->SetMapTarget(first, {0, 0, 50}, TargetCursorType::Fire);
    manager->SetRemainTime(first, 30);
    const int second = manager->StartMission("second", [&] { ++secondStops; });
    EXPECT_EQ(second, 2);
    EXPECT_EQ(firstKeyAtStop, 1);
    EXPECT_FALSE(manager->CompareMission(first));
    EXPECT_TRUE(manager->CompareMission(second));
    EXPECT_FALSE(Shown(miniMap->fireTargetIcon));
    EXPECT_FALSE(Shown(countdown)) << "the first job's countdown was aborted";
    EXPECT_EQ(manager->GetRewards(), 0);
    // Keys count upwards, so the first job's key 1 no longer matches the current key 2. Each call
    // made with it returns false and leaves the second job untouched.
    EXPECT_FALSE(manager->FinishMission(first, true));
    EXPECT_FALSE(manager->SetRewards(first, 1));
    EXPECT_FALSE(manager->SetRemainTime(first, 1));
    EXPECT_FALSE(manager->SetMapTarget(first, {}, TargetCursorType::Taxi));
    EXPECT_FALSE(manager->SetJobText(first, "stale"));
    EXPECT_EQ(jobText->text(), "second");
    EXPECT_EQ(Score(), 10);
    // Being replaced runs the old job's stop callback but does not raise MissionFinished, and its
    // 500 is not paid.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(secondStops, 0);
}

TEST_F(MissionsTest, AJobWhoseCountdownRunsOutFails) {
    saves->PlayerSave()->score = 0;
    int stops = 0;
    const int key = manager->StartMission("hurry", [&] { ++stops; });
    manager->SetRewards(key, 300);
    manager->SetRemainTime(key, 10.4f);
    // One short frame leaves 10.38 seconds, shown as 00:10 because the fraction is dropped.
    Step(0.02f);
    EXPECT_TRUE(Shown(countdown));
    EXPECT_EQ(countdownText->text(), "00:10");
    StepTo(Time::time() + 10.0f);
    // About 0.38 seconds remain here, so the job is still current; the next half second uses them
    // up.
    EXPECT_TRUE(manager->CompareMission(key));
    StepTo(Time::time() + 0.5f);
    EXPECT_FALSE(manager->CompareMission(key));
    EXPECT_FALSE(Shown(countdown));
    EXPECT_EQ(stops, 1);
    // A failed job runs its stop callback but raises no MissionFinished.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(jobText->text(), Localized(game::MissionManager::FAILURE_TEXT_ID));
}

TEST_F(MissionsTest, CountdownShowsMinutesOfTheHourAndStandsStillWhileHidden) {
    struct Case {
        float seconds;
        const char* shown;
    };
    for (const Case& c :
         {Case{95, "01:35"}, Case{3700, "01:40"}, Case{10.4f, "00:10"}, Case{2.5f, "00:02"}}) {
        // The extra 0.02 makes up for the frame that follows, so the listed seconds are what
        // remains when the text is read. 3700 seconds are 1 hour, 1 minute and 40 seconds, and the
        // hour is left out: 01:40. A null action is accepted.
        countdown->StartCountdown(c.seconds + 0.02f, nullptr);
        Step(0.02f);
        EXPECT_EQ(countdownText->text(), c.shown) << c.seconds;
    }
    // A hidden mission text holds the countdown.
    int runs = 0;
    countdown->StartCountdown(1.0f, [&] { ++runs; });
    missionText->SetActive(false);
    // Eight frames of 0.25 make 2 seconds, twice the countdown, so the action would have run if
    // hidden time counted.
    Step(0.25f, 8);
    EXPECT_EQ(runs, 0);
    missionText->SetActive(true);
    // The full second is still left after the hidden spell, and these four frames use it up.
    Step(0.25f, 4);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Shown(countdown));
    Step(0.25f, 4);
    EXPECT_EQ(runs, 1) << "the action runs once";

    // Aborting or restarting never runs the replaced action.
    countdown->StartCountdown(0.5f, [&] { runs += 10; });
    // The replaced action would add 10 and the aborted one below 100, so a wrong final count tells
    // which of them ran.
    countdown->StartCountdown(0.5f, nullptr);
    Step(0.25f, 4);
    countdown->StartCountdown(0.5f, [&] { runs += 100; });
    countdown->AbortCountdown();
    Step(0.25f, 4);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Shown(countdown));
}

TEST_F(MissionsTest, LabelTimeOutIsCancelledByALaterShow) {
    label->Show("done", 5);
    Step(0.25f, 4);
    label->Show("next job", 0);
    // 1 + 7.5 seconds go well past the first call's 5. A time of 0 sets no time-out, so the label
    // stays until Hide.
    Step(0.25f, 30);
    EXPECT_TRUE(Shown(label));
    label->Hide();
    EXPECT_FALSE(Shown(label));
}

TEST_F(MissionsTest, QuestLineShowsTheObjectiveAndRefreshesItsCountdownEveryQuarterSecond) {
    auto* objective = Make("Objective")->AddComponent<game::GameplayObjective>();
    objective->SetShortDescription("Find the van");
    questLine->Show(objective);
    EXPECT_TRUE(Shown(questLine));
    EXPECT_EQ(questLine->textDescription->text(), "Find the van");
    Step(0.1f);
    EXPECT_FALSE(Shown(questLine->textCountDown)) << "no time limit: no countdown";

    // The text changes without a frame step: Show has hooked the line to the objective's
    // TextChanged.
    objective->SetShortDescription("Find the van (1/2)");
    EXPECT_EQ(questLine->textDescription->text(), "Find the van (1/2)");

    // The limit has to be set before the objective is activated, as activation starts the clock
    // with it.
    objective->timeLimit = 130.0f;
    objective->SetIsActive(true);  // starts the time limit
    Step(0.1f);                    // the first frame refreshes at once: 129.9 s left
    EXPECT_TRUE(Shown(questLine->textCountDown));
    // 129.9 seconds are 2 minutes and 9.9 seconds. Minutes are not padded here, unlike in the
    // mission countdown's 00:10.
    EXPECT_EQ(questLine->textCountDown->text(), "2:09");
    Step(0.1f, 2);  // 129.7 s, not refreshed yet
    EXPECT_EQ(questLine->textCountDown->text(), "2:09");
    Step(0.1f);  // 129.6 s, a quarter second after the last refresh
    EXPECT_EQ(questLine->textCountDown->text(), "2:09");
    StepTo(Time::time() + 5.0f);
    // 129.6 - 5 = 124.6 seconds, hence 2:04.
    EXPECT_EQ(questLine->textCountDown->text(), "2:04");

    questLine->Hide();
    EXPECT_FALSE(Shown(questLine));
    EXPECT_EQ(questLine->textDescription->text(), "");
    // Hide must also drop the handler, or later text changes would still reach a hidden line.
    EXPECT_FALSE(static_cast<bool>(objective->TextChanged));
}

TEST_F(MissionsTest, CursorsPointTowardTargetsOutsideTheMap) {
    struct Case {
        Vector3 target;
        bool shown;
        float turn;
    };
    // The map shows 100 m around the player; the view looks along +z.
    const Case cases[] = {
        {{0, 0, 50}, false, 0},   {{0, 0, 200}, true, 0},   {{0, 0, -200}, true, 180},
        {{200, 0, 0}, true, -90}, {{-200, 0, 0}, true, 90}, {{0, 0, 96}, true, 0},
    };
    // The target at 96 is within the 100 m range but still expects an arrow, so the switch to the
    // arrow comes a little before the edge.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.z);
        // Each pass starts a new job, which ends the previous one, so every case has its own valid
        // key.
        manager->SetMapTarget(manager->StartMission("job", [] {}), c.target, TargetCursorType::Taxi);
        Step();
        EXPECT_EQ(Shown(miniMap->targetCursor), c.shown);
        // Only the size is compared here, since an arrow pointing straight back may read 180 or
        // -180. The sign is checked below for the sideways cases: right is -90, left is 90.
        EXPECT_NEAR(std::fabs(Turn(miniMap->targetCursor)), std::fabs(c.turn), 0.01f);
        if (c.turn != 0 && std::fabs(c.turn) != 180) {
            EXPECT_NEAR(Turn(miniMap->targetCursor), c.turn, 0.01f);
        }
    }
    // The objective arrow follows a moving objective.
    auto* objective = Make("Objective")->AddComponent<game::GameplayObjective>();
    objective->transform()->SetPosition({0, 0, 300});
    miniMap->SetObjectiveNavigation(objective);
    miniMap->ActivateTargetCursor(objective->Position(), TargetCursorType::Objective);
    EXPECT_TRUE(Shown(miniMap->taxiTargetIcon)) << "the job target stays";
    // The map is not told about the move; the next frame has to pick up the new position from the
    // objective itself.
    objective->transform()->SetPosition({-300, 0, 0});
    Step();
    EXPECT_EQ(miniMap->objectiveIcon->position(), Vector3(-300, -3, 0));
    EXPECT_NEAR(Turn(miniMap->objectiveCursor), 90, 0.01f);
    // With true, only the objective's arrow and icon go; the job arrow from the last case, the
    // target at 96, stays.
    miniMap->DeactivateTargetCursor(true);
    EXPECT_FALSE(Shown(miniMap->objectiveCursor) || Shown(miniMap->objectiveIcon));
    EXPECT_TRUE(Shown(miniMap->targetCursor));
}

}  // namespace uitest
