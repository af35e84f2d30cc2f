/*
 * Wraps the hooks of a state with its timer and reads the agent and position through the entity,
 * tolerating a missing one.
 */
#include "game/ai/framework/AIState.h"

#include "engine/core/GameObject.h"
#include "game/ai/framework/IAIEntity.h"

namespace game {

void AIState::Enter() {
    OnEnter();
    if (TimerInterval > 0.0f)
        timer.FakeDone(TimerInterval);
}

void AIState::Update(float deltaTime) {
    OnUpdate(deltaTime);
    bool tick = TimerInterval <= 0.0f;
    // At most one tick per update: with an interval of 0.5, a frame of 1.2 seconds still ticks
    // once.
    if (!tick && timer.Done()) {
        timer.Run(TimerInterval);
        tick = true;
    }
    if (tick)
        OnTimerTick();
}

void AIState::Exit() {
    timer.Stop();
    OnExit();
}

engine::NavMeshAgent* AIState::NavMeshAgent() const {
    return AIEntity ? AIEntity->NavMeshAgent() : nullptr;
}

engine::Vector3 AIState::Position() const {
    engine::GameObject* owner = AIEntity ? AIEntity->Owner() : nullptr;
    return owner ? owner->transform()->position() : engine::Vector3::zero;
}

}  // namespace game
