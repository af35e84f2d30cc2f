// AIState: one state of an AI state machine. Each state picks its own successor (itself to stay, another
// state of the machine found with GetFollower to leave, none to fall back to the machine's default) and may
// run a timer tick every TimerInterval seconds (every frame when the interval is 0 or less).
#pragma once

#include <functional>
#include <typeindex>

#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class IAIEntity;

class AIState {
public:
    using StateLookup = std::function<AIState*(std::type_index)>;

    explicit AIState(IAIEntity* aiEntity) : AIEntity(aiEntity) {}
    virtual ~AIState() = default;
    AIState(const AIState&) = delete;
    AIState& operator=(const AIState&) = delete;

    // Set by the machine that owns the state.
    StateLookup GetState;
    IAIEntity* const AIEntity;

    // Called by the machine only.
    void Enter();
    void Update(float deltaTime);
    void Exit();

    bool IsValid() { return OnIsValid(); }

    // The state of exactly type T in the same machine; none when it holds no such state.
    template <typename T>
    T* GetFollower() const {
        return GetState ? static_cast<T*>(GetState(std::type_index(typeid(T)))) : nullptr;
    }

    engine::NavMeshAgent* NavMeshAgent() const;
    engine::Vector3 Position() const;

    virtual AIState* GetNextState() = 0;

protected:
    virtual void OnEnter() {}
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }
    virtual void OnTimerTick() {}
    virtual void OnExit() {}
    virtual bool OnIsValid() { return true; }

    // Period of the timer tick in seconds; 0 or less ticks every frame. Subclasses set it when constructed.
    float TimerInterval = 0.0f;

private:
    // Runtime state
    DurationTimer timer;
};

}  // namespace game
