#include "game/ai/dogs/DogAIStateMachine.h"

#include "game/ai/dogs/DogAIStates.h"

namespace game {

void DogAIStateMachine::GenerateStates(std::vector<std::unique_ptr<AIState>>& states) {
    states.push_back(std::make_unique<DogAIStateIdle>(AIEntity()));
    defaultState = states.back().get();
    states.push_back(std::make_unique<DogAIStateFollow>(AIEntity()));
    states.push_back(std::make_unique<DogAIStateGoToAttackRange>(AIEntity()));
    states.push_back(std::make_unique<DogAIStateAttack>(AIEntity()));
    states.push_back(std::make_unique<DogAIStateDead>(AIEntity()));
}

}  // namespace game
