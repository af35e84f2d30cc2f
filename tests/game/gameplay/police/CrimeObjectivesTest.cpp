// The police car's jobs: a random objective at a time without repeats within a cycle, its report to the
// dispatcher, the reward by kind, and the job's vehicle released at its end.
#include <gtest/gtest.h>

#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/health/Health.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/gameplay/objectives/ObjectiveKillTarget.h"
#include "game/gameplay/police/CrimeObjectives.h"
#include "game/gameplay/quests/ObjectiveData.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "tests/game/gameplay/QuestScene.h"

using namespace engine;
using game::CrimeObjectives;
using game::GameplayObjective;
using State = game::GameplayObjective::State;

namespace policetest {

class CrimeObjectivesTest : public questtest::QuestScene {
protected:
    CrimeObjectivesTest() { SetRows({}); }
    // The holder with plain jobs named Job 0.., woken with them in place.
    CrimeObjectives* MakeJobs(int count, bool withKill = false) {
        GameObject* o = Make("CrimeObjectives");
        for (int i = 0; i < count; ++i)
            Make("Job " + std::to_string(i), o)->AddComponent<GameplayObjective>();
        if (withKill)
            Make("Kill", o)->AddComponent<game::ObjectiveKillTarget>();
        auto* jobs = o->AddComponent<CrimeObjectives>();
        Build();
        return jobs;
    }
    // Starts a job the way the police car's dispatcher does: a mission of 120 s around it.
    void Dispatch(CrimeObjectives* jobs) {
        jobs->ActivateRandomObjective([this, jobs](bool success) {
            reports.push_back(success);
            if (success)
                missions->SetRewards(key, jobs->GetRaward());
            missions->FinishMission(key, success);
        });
        key = missions->StartMission("job", [jobs] { jobs->DeactivateObjective(); });
        missions->SetRemainTime(key, 120.0f);
    }

    game::MissionManager* missions = Make("Missions")->AddComponent<game::MissionManager>();
    int key = 0;
    std::vector<bool> reports;
};

TEST_F(CrimeObjectivesTest, EveryJobRunsOncePerCycleAndASuccessPaysItsReward) {
    CrimeObjectives* jobs = MakeJobs(3);
    saves->PlayerSave()->score = 0;
    std::set<GameplayObjective*> cycle;
    for (int i = 0; i < 3; ++i) {
        Dispatch(jobs);
        ASSERT_NE(jobs->CurrentObjective(), nullptr);
        EXPECT_EQ(jobs->CurrentObjective()->CurrentState(), State::Active);
        cycle.insert(jobs->CurrentObjective());
        GameplayObjective* job = jobs->CurrentObjective();
        job->Finish();
        EXPECT_EQ(jobs->CurrentObjective(), nullptr);
        EXPECT_EQ(job->CurrentState(), State::Inactive);
    }
    EXPECT_EQ(cycle.size(), 3u) << "no repeat within a cycle";
    EXPECT_EQ(reports, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(saves->PlayerSave()->score, 3000);
    Dispatch(jobs);  // a new cycle
    EXPECT_NE(jobs->CurrentObjective(), nullptr);
}

TEST_F(CrimeObjectivesTest, AFailedJobPaysNothingAndOneThatRunsOutOfTimeIsDroppedWithoutAReport) {
    CrimeObjectives* jobs = MakeJobs(1);
    saves->PlayerSave()->score = 0;
    Dispatch(jobs);
    jobs->CurrentObjective()->Fail();
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(saves->PlayerSave()->score, 0);

    Dispatch(jobs);
    GameplayObjective* job = jobs->CurrentObjective();
    ASSERT_EQ(job, jobs->AllObjectives()[0].get()) << "a single job is every job";
    missions->FinishMission(key, false);  // what the mission's countdown does when it runs out
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(jobs->CurrentObjective(), nullptr);
    EXPECT_EQ(job->CurrentState(), State::Inactive);
}

TEST_F(CrimeObjectivesTest, TheRewardFollowsTheKindOfJob) {
    CrimeObjectives* jobs = MakeJobs(0, true);
    jobs->rewardEliminate = 1500;
    jobs->rewardDestroyVehicle = 700;
    EXPECT_EQ(jobs->GetRaward(), 700) << "no job running";
    int reward = 0;
    jobs->ActivateRandomObjective([&](bool) { reward = jobs->GetRaward(); });
    // Without a navigation mesh the target cannot be placed: the job fails at once and is cleaned up.
    EXPECT_EQ(reward, 1500) << "read while it reports";
    EXPECT_EQ(jobs->CurrentObjective(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Unable to find NavMesh Position"));
}

TEST_F(CrimeObjectivesTest, AJobsVehicleIsReleasedAtItsEndAndOnlyAHeldOneIsDestroyedAtTheNext) {
    CrimeObjectives* jobs = MakeJobs(1);
    Ref<GameObject> car = Make("Car");
    car->AddComponent<game::VehicleComponents>();
    car->AddComponent<game::DestroyGameObject>();
    Dispatch(jobs);
    jobs->Data()->SetVehicle(car->GetComponent<game::VehicleComponents>());
    EXPECT_FALSE(car->GetComponent<game::DestroyGameObject>()->enabled());
    jobs->CurrentObjective()->Finish();
    EXPECT_EQ(jobs->Data()->Vehicle(), nullptr);
    EXPECT_TRUE(car->GetComponent<game::DestroyGameObject>()->enabled()) << "released to the despawner";
    Dispatch(jobs);
    Step();
    EXPECT_TRUE(bool(car));

    Ref<GameObject> held = Make("Held");
    held->AddComponent<game::VehicleComponents>();
    jobs->Data()->SetVehicle(held->GetComponent<game::VehicleComponents>());
    jobs->DeactivateObjective();  // the mission was replaced: the job goes, the vehicle stays released
    jobs->Data()->SetVehicle(held->GetComponent<game::VehicleComponents>());
    Dispatch(jobs);
    Step();
    EXPECT_FALSE(bool(held)) << "still held when the next job starts";
}

}  // namespace policetest
