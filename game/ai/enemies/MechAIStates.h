// The enemy mech's states: a jetpack mech first falls and lands; then it waits, walks toward the player
// until he is within range, attacks while it sees him, or lies destroyed.
#pragma once

#include "game/ai/enemies/EnemyVehicleAIStates.h"

namespace game {

class MechAIController;
class MechController;

using MechAIState = EnemyVehicleAIState;
using MechAIStateIdle = EnemyVehicleAIStateIdle<MechAIController>;
using MechAIStateGoToWeaponRange = EnemyVehicleAIStateGoToWeaponRange<MechAIController>;
using MechAIStateAttack = EnemyVehicleAIStateAttack<MechAIController>;
using MechAIStateDead = EnemyVehicleAIStateDead<MechAIController>;

// Falls with the jetpack's effect on, physics driving and the navigation agent off, until the mech lands.
class MechAIStateDeploy : public MechAIState {
public:
    explicit MechAIStateDeploy(IAIEntity* entity);
    AIState* GetNextState() override;

protected:
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

private:
    MechController* controller = nullptr;
    bool isLanded = false;
};

}  // namespace game
