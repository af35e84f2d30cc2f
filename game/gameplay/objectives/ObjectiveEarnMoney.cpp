/*
 * Adds up the rewards of successful jobs, told of each by the mission manager's MissionFinished
 * event. Deactivation and reset both clear the sum and the subscription, so earnings count within
 * one activation only.
 */
#include "game/gameplay/objectives/ObjectiveEarnMoney.h"

#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/gameplay/missions/MissionManager.h"

namespace game {

void ObjectiveEarnMoney::Describe(engine::TypeBuilder<ObjectiveEarnMoney>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "earnAmount", &ObjectiveEarnMoney::earnAmount);
}

void ObjectiveEarnMoney::OnInitialized() {
    missionManager = ServiceLocator::Get<MissionManager>();
}

void ObjectiveEarnMoney::OnActivated() {
    if (!missionManager)
        return;
    missionManager->MissionFinished.Remove(this, &ObjectiveEarnMoney::OnMissionFinished);
    missionManager->MissionFinished.Add(this, &ObjectiveEarnMoney::OnMissionFinished);
}

void ObjectiveEarnMoney::OnMissionFinished() {
    if (!IsActive() || !missionManager)
        return;
    // GetRewards is read while the event is being raised. With an earnAmount of 500, rewards of
    // 200, 150 and 200 finish it at 550.
    currentReward += missionManager->GetRewards();
    if (currentReward >= earnAmount)
        Finish();
}

void ObjectiveEarnMoney::Clear() {
    currentReward = 0;
    if (missionManager)
        missionManager->MissionFinished.Remove(this, &ObjectiveEarnMoney::OnMissionFinished);
}

}  // namespace game
