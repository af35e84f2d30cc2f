/*
 * Runs a cycle of police jobs while the player drives: a delay, a random crime objective, a
 * mission wrapped around it, then the delay again. The objective reports its result through
 * OnObjectiveFinished, which sets the reward and finishes the mission; the mission's own end
 * handler deactivates the objective. missionKey ties the two together.
 */
#include "game/traffic/jobs/PoliceCarDispatching.h"

#include "engine/core/GameObject.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/gameplay/police/CrimeObjectives.h"
#include "game/gameplay/quests/GameplayObjective.h"
#include "game/traffic/car/VehicleModesHandler.h"

namespace game {

void PoliceCarDispatching::Awake() {
    vehicleModesHandler = CustomUnityExtensions::GetComponentSafe<VehicleModesHandler>(gameObject());
}

void PoliceCarDispatching::Start() {
    missionManager = ServiceLocator::Get<MissionManager>();
    // The crime tasks are optional: a scene without them has no police job.
    crimeObjectives = ServiceLocator::Get<CrimeObjectives>(false);
}

std::string PoliceCarDispatching::GetObjectiveText() const {
    GameplayObjective* objective = crimeObjectives ? crimeObjectives->CurrentObjective() : nullptr;
    return objective ? objective->ShortDecription() : std::string();
}

void PoliceCarDispatching::SetMapTarget(int key) {
    GameplayObjective* objective = crimeObjectives ? crimeObjectives->CurrentObjective() : nullptr;
    if (objective && missionManager)
        missionManager->SetMapTarget(key, objective->Position(), TargetCursorType::Police);
}

void PoliceCarDispatching::OnObjectiveFinished(bool success) {
    FinishMission(success);
}

void PoliceCarDispatching::FinishMission(bool isSuccess) {
    if (!missionManager)
        return;
    // The reward is read before the mission is finished, because the mission's end handler
    // deactivates the objective it comes from.
    if (isSuccess && crimeObjectives)
        missionManager->SetRewards(missionKey, crimeObjectives->GetRaward());
    missionManager->FinishMission(missionKey, isSuccess);
}

void PoliceCarDispatching::OnMissionEnd() {
    if (crimeObjectives)
        crimeObjectives->DeactivateObjective();
}

void PoliceCarDispatching::Update() {
    if (!vehicleModesHandler || vehicleModesHandler->mode != VehicleMode::Player) {
        // Only the waiting order is dropped here; a job already started is not ended by this
        // branch.
        objectiveTimer.Stop();
        return;
    }
    if (objectiveTimer.Done()) {
        objectiveTimer.Stop();
        // Without crime tasks in the scene there is no police job to give.
        if (missionManager && crimeObjectives) {
            // The callbacks are kept by other objects, so they hold a handle and test it instead
            // of using a bare this pointer that could outlive the car.
            engine::Ref<PoliceCarDispatching> self(this);
            crimeObjectives->ActivateRandomObjective([self](bool success) {
                if (self)
                    self->OnObjectiveFinished(success);
            });
            // If no objective came up, no mission starts, and the check at the end of Update arms
            // the timer for another try.
            if (crimeObjectives->CurrentObjective()) {
                missionKey = missionManager->StartMission(GetObjectiveText(), [self] {
                    if (self)
                        self->OnMissionEnd();
                });
                // The target and the time limit need the key StartMission has just returned.
                SetMapTarget(missionKey);
                missionManager->SetRemainTime(missionKey, TIME_LIMIT);
            }
        }
    }
    if (missionManager && !missionManager->CompareMission(missionKey) && !objectiveTimer.Running())
        objectiveTimer.Run(OrderDelay);
}

}  // namespace game
