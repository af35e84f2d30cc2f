// The enemy tank's states: it waits, drives toward the player until he is within range, attacks while it
// sees him, or lies destroyed.
#pragma once

#include "engine/math/Vector3.h"
#include "game/ai/framework/AIState.h"
#include "game/ai/framework/IAIEntity.h"
#include "game/ai/framework/ITargetManager.h"

namespace game {

class TankAIController;

class TankAIState : public AIState {
public:
    using AIState::AIState;

protected:
    TankAIController* Tank() const;
    float Health() const { return AIEntity->Health(); }
    void SetStopped(bool stopped) const;
};

class TankAIStateIdle : public TankAIState {
public:
    using TankAIState::TankAIState;
    AIState* GetNextState() override;

protected:
    void OnEnter() override { SetStopped(true); }
    void OnExit() override { SetStopped(false); }
};

class TankAIStateGoToWeaponRange : public TankAIState {
public:
    // A point more than this far above the tank is taken at the tank's height.
    static constexpr float maxDistance = 5.0f;

    using TankAIState::TankAIState;
    AIState* GetNextState() override;
    // A reachable mesh point near the target, or the zero vector.
    engine::Vector3 GetTargetPosition() const;
    float GoToRange() const { return goToRange; }

protected:
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override { SetStopped(true); }
    bool OnIsValid() override;

private:
    bool isMoving = false;
    float goToRange = 0.0f;
};

class TankAIStateAttack : public TankAIState {
public:
    using TankAIState::TankAIState;
    AIState* GetNextState() override;

protected:
    void OnEnter() override { SetStopped(true); }
    void OnUpdate(float deltaTime) override;
    void OnExit() override { SetStopped(false); }
};

class TankAIStateDead : public TankAIState {
public:
    using TankAIState::TankAIState;
    AIState* GetNextState() override { return this; }

protected:
    void OnEnter() override { SetStopped(true); }
    void OnExit() override { SetStopped(false); }
};

}  // namespace game
