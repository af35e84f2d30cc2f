// AIStateMachine: a finite state machine of AIState objects, base of the tank's, mech's and dog's machines.
// A subclass creates its states in GenerateStates and names the default one; the owner calls Initialize
// once and sets IsRunning. Each running update makes at most one transition and then updates the current
// state, so a state entered in a frame is updated in that frame.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "game/ai/framework/AIState.h"

namespace game {

class IAIEntity;

class AIStateMachine {
public:
    explicit AIStateMachine(IAIEntity* aiEntity);
    virtual ~AIStateMachine() = default;
    AIStateMachine(const AIStateMachine&) = delete;
    AIStateMachine& operator=(const AIStateMachine&) = delete;

    bool IsRunning = false;

    void Initialize();
    // One frame with the frame's delta time.
    void Update();
    void Update(float deltaTime);

    AIState* Current() const { return current; }
    IAIEntity* AIEntity() const { return aiEntity; }
    const std::vector<std::unique_ptr<AIState>>& States() const { return states; }

    // The first state whose run-time type is exactly the type (a subclass does not match); none otherwise.
    AIState* GetState(std::type_index type) const;
    // The state the next update would switch to, without switching.
    AIState* GetNextState();

    // The state taken when there is none yet or the current one names no next: the one GenerateStates
    // remembered.
    virtual AIState* DefaultState() { return defaultState; }

protected:
    // Creates the states, adds them to the list and remembers the default in defaultState.
    virtual void GenerateStates(std::vector<std::unique_ptr<AIState>>& states) = 0;
    virtual void OnInitialize() {}

    AIState* defaultState = nullptr;

private:
    // Runtime state
    IAIEntity* aiEntity;
    AIState* current = nullptr;
    std::vector<std::unique_ptr<AIState>> states;
};

}  // namespace game
