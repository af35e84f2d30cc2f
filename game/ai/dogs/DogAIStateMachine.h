// DogAIStateMachine: Idle (the default), Follow, GoToAttackRange, Attack and Dead, in that order.
#pragma once

#include "game/ai/framework/AIStateMachine.h"

namespace game {

class DogAIStateMachine : public AIStateMachine {
public:
    using AIStateMachine::AIStateMachine;

protected:
    void GenerateStates(std::vector<std::unique_ptr<AIState>>& states) override;
};

}  // namespace game
