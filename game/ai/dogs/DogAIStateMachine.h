// DogAIStateMachine: Idle (the default), Follow, GoToAttackRange, Attack and Dead, in that order.
#pragma once

#include "game/ai/framework/AIStateMachine.h"

namespace game {

class DogAIStateMachine : public AIStateMachine {
public:
    using AIStateMachine::AIStateMachine;
    AIState* DefaultState() override { return defaultState; }

protected:
    void GenerateStates(std::vector<std::unique_ptr<AIState>>& states) override;

private:
    AIState* defaultState = nullptr;
};

}  // namespace game
