// The enemy mech's states: a jetpack mech first falls and lands; then it waits, walks toward the player
// until he is within range, attacks while it sees him, or lies destroyed.
#pragma once

#include "engine/math/Vector3.h"
#include "game/ai/framework/AIState.h"
#include "game/ai/framework/IAIEntity.h"
#include "game/ai/framework/ITargetManager.h"

namespace game {

class MechAIController;
class MechController;

class MechAIState : public AIState {
public:
    using AIState::AIState;

protected:
    MechAIController* Mech() const;
    float Health() const { return AIEntity->Health(); }
    void SetStopped(bool stopped) const;
};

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

class MechAIStateIdle : public MechAIState {
public:
    using MechAIState::MechAIState;
    AIState* GetNextState() override;

protected:
    void OnEnter() override { SetStopped(true); }
    void OnExit() override { SetStopped(false); }
};

class MechAIStateGoToWeaponRange : public MechAIState {
public:
    static constexpr float maxDistance = 5.0f;

    using MechAIState::MechAIState;
    AIState* GetNextState() override;
    engine::Vector3 GetTargetPosition() const;

protected:
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override { SetStopped(true); }
    bool OnIsValid() override;

private:
    bool isMoving = false;
    float goToRange = 0.0f;
};

class MechAIStateAttack : public MechAIState {
public:
    using MechAIState::MechAIState;
    AIState* GetNextState() override;

protected:
    void OnEnter() override { SetStopped(true); }
    void OnUpdate(float deltaTime) override;
    void OnExit() override { SetStopped(false); }
};

class MechAIStateDead : public MechAIState {
public:
    using MechAIState::MechAIState;
    AIState* GetNextState() override { return this; }

protected:
    void OnEnter() override { SetStopped(true); }
    void OnExit() override { SetStopped(false); }
};

}  // namespace game
