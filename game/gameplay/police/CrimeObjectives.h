// CrimeObjectives: the police car's jobs. It holds the objectives placed below it, picks one at random
// without repeating until every one has been used, runs it with its own shared objective data outside any
// quest, reports its end to the police car's dispatcher and names the reward.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class GameplayObjective;
class ObjectiveData;

class CrimeObjectives : public engine::MonoBehaviour {
public:
    using FinishedCallback = std::function<void(bool success)>;

    int rewardEliminate = 1000;
    int rewardDestroyVehicle = 1000;

    CrimeObjectives();
    // A copy takes the rewards and gathers its own objectives.
    CrimeObjectives(const CrimeObjectives& other);

    void Awake() override;

    // Starts a new job; the callback hears true for a success, false for a failure.
    void ActivateRandomObjective(FinishedCallback onFinished);
    // Ends the running job without a report while it is still active (the job's mission ended).
    void DeactivateObjective();
    // The kill-target reward for a kill-target job, the other reward for every other one (or none).
    int GetRaward() const;

    GameplayObjective* CurrentObjective() const { return currentObjective.get(); }
    ObjectiveData* Data() const { return data.get(); }
    const std::vector<engine::Ref<GameplayObjective>>& AllObjectives() const { return allObjectives; }

    static void Describe(engine::TypeBuilder<CrimeObjectives>& t);

private:
    void OnObjectiveStateChanged();
    void CleanUp();

    // Runtime state
    engine::Ref<GameplayObjective> currentObjective;
    std::vector<engine::Ref<GameplayObjective>> allObjectives;
    std::vector<engine::Ref<GameplayObjective>> availableObjectives;
    std::shared_ptr<ObjectiveData> data;
    FinishedCallback onObjectiveFinished;
};

}  // namespace game
