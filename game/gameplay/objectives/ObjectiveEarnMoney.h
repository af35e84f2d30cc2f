// ObjectiveEarnMoney: the player must earn a sum with car jobs; every successful job adds the reward it
// paid.
#pragma once

#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class MissionManager;

class ObjectiveEarnMoney : public GameplayObjective {
public:
    int earnAmount = 0;

    ObjectiveEarnMoney() = default;
    ObjectiveEarnMoney(const ObjectiveEarnMoney& other)
        : GameplayObjective(other), earnAmount(other.earnAmount) {}

    int CurrentReward() const { return currentReward; }

    static void Describe(engine::TypeBuilder<ObjectiveEarnMoney>& t);

protected:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override { Clear(); }
    void OnReset() override { Clear(); }

private:
    void OnMissionFinished();
    void Clear();

    // Runtime state
    engine::Ref<MissionManager> missionManager;
    int currentReward = 0;
};

}  // namespace game
