// The police car's job: 4 seconds after the player takes the wheel a crime task becomes the job with its
// text and 120 seconds; the task's success pays its reward, a countdown that runs out fails it without pay
// and ends the task, and a car nobody drives gives no job.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "game/core/panels/SharedGui.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/gameplay/police/CrimeObjectives.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/jobs/PoliceCarDispatching.h"
#include "game/ui/hud/MissionTimeLabel.h"
#include "tests/game/gameplay/QuestScene.h"

namespace {

using engine::GameObject;
using game::GameplayObjective;
using game::VehicleMode;

class PoliceCarDispatchingTest : public questtest::QuestScene {
protected:
    PoliceCarDispatchingTest() {
        SetRows({});
        // The job's countdown runs on the HUD's time label.
        GameObject* missionText = Make("MissionText");
        missionText->AddComponent<game::MissionTimeLabel>();
        engine::FindObjectOfType<game::SharedGui>(true)->missionText = missionText;
        GameObject* holder = Make("CrimeObjectives");
        Make("Job", holder)->AddComponent<GameplayObjective>();
        jobs = holder->AddComponent<game::CrimeObjectives>();
        GameObject* car = Make("Police car");
        modes = car->AddComponent<game::VehicleModesHandler>();
        dispatcher = car->AddComponent<game::PoliceCarDispatching>();
        Build();
        saves->PlayerSave()->score = 0;
    }
    void Seconds(float s) { Step(0.02f, static_cast<int>(s / 0.02f + 0.5f)); }
    bool JobRuns() const { return missions->CompareMission(dispatcher->MissionKey()); }

    game::MissionManager* missions = Make("Missions")->AddComponent<game::MissionManager>();
    game::CrimeObjectives* jobs = nullptr;
    game::VehicleModesHandler* modes = nullptr;
    game::PoliceCarDispatching* dispatcher = nullptr;
};

TEST_F(PoliceCarDispatchingTest, ATaskBecomesTheJobFourSecondsAtTheWheelAndItsSuccessPays) {
    Seconds(6);
    EXPECT_FALSE(JobRuns()) << "nobody drives it";
    modes->mode = VehicleMode::Player;
    Seconds(3.9f);
    EXPECT_FALSE(JobRuns());
    Seconds(0.2f);
    ASSERT_TRUE(JobRuns());
    ASSERT_NE(jobs->CurrentObjective(), nullptr);
    EXPECT_EQ(jobs->CurrentObjective()->CurrentState(), GameplayObjective::State::Active);
    jobs->CurrentObjective()->Finish();
    EXPECT_FALSE(JobRuns());
    EXPECT_EQ(saves->PlayerSave()->score, jobs->GetRaward()) << "the task's reward";
    Seconds(4.1f);
    EXPECT_TRUE(JobRuns()) << "the next job 4 s after";
}

TEST_F(PoliceCarDispatchingTest, AJobThatRunsOutOfTimeFailsWithoutPayAndEndsItsTask) {
    modes->mode = VehicleMode::Player;
    Seconds(4.1f);
    ASSERT_TRUE(JobRuns());
    GameplayObjective* task = jobs->CurrentObjective();
    Seconds(119.0f);
    EXPECT_TRUE(JobRuns());
    Seconds(1.2f);
    EXPECT_EQ(task->CurrentState(), GameplayObjective::State::Inactive) << "ended with the job";
    EXPECT_EQ(saves->PlayerSave()->score, 0);
    // Out of the car: no new job.
    modes->mode = VehicleMode::Empty;
    Seconds(6);
    EXPECT_FALSE(JobRuns());
    EXPECT_EQ(jobs->CurrentObjective(), nullptr);
}

}  // namespace
