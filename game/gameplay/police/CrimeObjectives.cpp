/*
 * Runs one police job at a time and tells the caller how it ended. Starting a job draws an
 * objective from a shrinking list, prepares it and activates it with data shared by all jobs of
 * this component. The objective then reports its changes of state back here; a finish or failure
 * is passed on to the stored callback, and only then is the job cleaned up. Awake has to gather
 * the objectives first, since the draw list is refilled from them.
 */
#include "game/gameplay/police/CrimeObjectives.h"

#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "game/gameplay/objectives/ObjectiveKillTarget.h"
#include "game/gameplay/quests/GameplayObjective.h"
#include "game/gameplay/quests/ObjectiveData.h"

namespace game {

CrimeObjectives::CrimeObjectives() : data(std::make_shared<ObjectiveData>()) {
    allObjectives.reserve(16);
    availableObjectives.reserve(16);
}

// The copy's lists stay empty until its own Awake, and its fresh data keeps two copies from
// releasing each other's vehicle or NPC.
CrimeObjectives::CrimeObjectives(const CrimeObjectives& other)
    : engine::MonoBehaviour(other),
      rewardEliminate(other.rewardEliminate),
      rewardDestroyVehicle(other.rewardDestroyVehicle),
      data(std::make_shared<ObjectiveData>()) {}

void CrimeObjectives::Describe(engine::TypeBuilder<CrimeObjectives>& t) {
    engine::Field(t, "rewardEliminate", &CrimeObjectives::rewardEliminate);
    engine::Field(t, "rewardDestroyVehicle", &CrimeObjectives::rewardDestroyVehicle);
}

void CrimeObjectives::Awake() {
    allObjectives.clear();
    for (GameplayObjective* objective : GetComponentsInChildren<GameplayObjective>(true)) {
        allObjectives.emplace_back(objective);
        // The state is normally inactive already, but Deactivate still hides the object and stops
        // its timer.
        objective->Deactivate();
    }
}

// With objectives A, B and C, three calls use each one once and the fourth refills the list. When
// nothing can be drawn, no job starts and the callback is not called.
void CrimeObjectives::ActivateRandomObjective(FinishedCallback onFinished) {
    onObjectiveFinished = std::move(onFinished);
    data->CleanNPC();
    data->CleanVehicle(true);
    if (availableObjectives.empty())
        availableObjectives = allObjectives;
    std::erase_if(availableObjectives, [](const engine::Ref<GameplayObjective>& o) { return !o; });
    if (availableObjectives.empty())
        return;
    const int index = engine::Random::Range(0, static_cast<int>(availableObjectives.size()));
    engine::Ref<GameplayObjective> picked = availableObjectives[static_cast<size_t>(index)];
    availableObjectives.erase(availableObjectives.begin() + index);
    currentObjective = picked;
    // Police jobs are prepared anew every time: their texts and scene references come back.
    picked->Initialize();
    picked->Activate(data, GameplayObjective::StateCallback(this, &CrimeObjectives::OnObjectiveStateChanged));
}

void CrimeObjectives::OnObjectiveStateChanged() {
    if (!currentObjective)
        return;
    const GameplayObjective::State state = currentObjective->CurrentState();
    if (state != GameplayObjective::State::Finished && state != GameplayObjective::State::Failed)
        return;
    // The copy keeps the function alive during the call even if the member is assigned meanwhile.
    // The report goes out before CleanUp, so the receiver can still read the finished job and its
    // reward.
    FinishedCallback callback = onObjectiveFinished;
    if (callback)
        callback(state == GameplayObjective::State::Finished);
    CleanUp();
}

void CrimeObjectives::CleanUp() {
    if (!currentObjective)
        return;
    engine::Ref<GameplayObjective> ending = currentObjective;
    // Deactivate reports the change to inactive back to OnObjectiveStateChanged; with the current
    // objective already cleared, that report is ignored.
    currentObjective = nullptr;
    ending->Deactivate();
    data->CleanNPC();
    data->CleanVehicle(false);
}

void CrimeObjectives::DeactivateObjective() {
    if (currentObjective && currentObjective->IsActive())
        CleanUp();
}

// Casting a null pointer gives null, so no current job falls to the second reward. Once CleanUp
// has run, a kill-target job can no longer be recognized here.
int CrimeObjectives::GetRaward() const {
    return dynamic_cast<ObjectiveKillTarget*>(currentObjective.get()) ? rewardEliminate
                                                                      : rewardDestroyVehicle;
}

}  // namespace game
