/*
 * Owns the states and moves between them: each update asks the current state for its successor,
 * falls back to the default, and runs Exit and Enter only if the state changes.
 */
#include "game/ai/framework/AIStateMachine.h"

#include "engine/core/Time.h"

namespace game {

AIStateMachine::AIStateMachine(IAIEntity* entity) : aiEntity(entity) {
    states.reserve(8);
}

void AIStateMachine::Initialize() {
    GenerateStates(states);
    // The lookups hold this machine's address, which is why they are set on its own states after
    // these exist.
    for (const std::unique_ptr<AIState>& state : states)
        state->GetState = [this](std::type_index type) { return GetState(type); };
    OnInitialize();
}

AIState* AIStateMachine::GetState(std::type_index type) const {
    for (const std::unique_ptr<AIState>& state : states)
        if (std::type_index(typeid(*state)) == type)
            return state.get();
    return nullptr;
}

AIState* AIStateMachine::GetNextState() {
    AIState* next = current ? current->GetNextState() : nullptr;
    return next ? next : DefaultState();
}

void AIStateMachine::Update() {
    Update(engine::Time::deltaTime());
}

void AIStateMachine::Update(float deltaTime) {
    if (!IsRunning)
        return;
    AIState* next = GetNextState();
    if (next != current) {
        if (current)
            current->Exit();
        if (next)
            next->Enter();
        // Set last, so during Exit and Enter Current() still gives the old state.
        current = next;
    }
    if (current)
        current->Update(deltaTime);
}

}  // namespace game
