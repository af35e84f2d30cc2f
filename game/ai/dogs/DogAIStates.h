// The dog's states: it stands, follows its spot beside the player, runs to its target, bites, or lies dead.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshPath.h"
#include "game/ai/framework/AIState.h"

namespace game {

class Dog;
class DogAIController;
struct DogSettingsItem;

class DogAIState : public AIState {
public:
    explicit DogAIState(IAIEntity* entity);

protected:
    DogAIController* Controller() const;
    game::Dog* Dog() const;
    const DogSettingsItem* Settings() const;
    float Health() const;
    bool HasTarget() const;
    engine::GameObject* Target() const;
    void SetStopped(bool stopped) const;
    void SetSpeed(bool run) const;
    void SetAutoRepath(bool on) const;
    // A full path from the agent to the point, accepted by the agent.
    bool PathTo(const engine::Vector3& destination, engine::NavMeshPath& path) const;
};

class DogAIStateIdle : public DogAIState {
public:
    using DogAIState::DogAIState;
    AIState* GetNextState() override;

protected:
    void OnEnter() override { SetStopped(true); }
    void OnExit() override { SetStopped(false); }
};

class DogAIStateFollow : public DogAIState {
public:
    static constexpr float MinDistanceToRepath = 0.25f;
    static constexpr float MinDistanceToRun = 5.0f;
    // The stop distance is drawn from this range at construction and on every exit.
    engine::Vector2 FollowRange{1.5f, 3.0f};

    explicit DogAIStateFollow(IAIEntity* entity);
    AIState* GetNextState() override;
    float StopDistance() const { return followRange; }

protected:
    void OnEnter() override;
    void OnTimerTick() override;
    void OnExit() override;
    bool OnIsValid() override;

private:
    void DrawFollowRange();

    float followRange = 1.5f;
    engine::Vector3 lastDestination;
    engine::NavMeshPath path;
    bool isValid = true;
};

class DogAIStateGoToAttackRange : public DogAIState {
public:
    static constexpr float MinDistanceToRepath = 0.25f;

    explicit DogAIStateGoToAttackRange(IAIEntity* entity);
    AIState* GetNextState() override;

protected:
    void OnEnter() override;
    void OnTimerTick() override;
    void OnExit() override;
    bool OnIsValid() override;

private:
    engine::Vector3 lastTargetPos;
    engine::NavMeshPath path;
    bool isValid = true;
};

class DogAIStateAttack : public DogAIState {
public:
    // Facing within about 37 degrees of the target.
    static constexpr float MinFacingDot = 0.8f;

    explicit DogAIStateAttack(IAIEntity* entity);
    AIState* GetNextState() override;

protected:
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnTimerTick() override;
    void OnExit() override { SetStopped(false); }
    bool OnIsValid() override;

private:
    engine::GameObject* target = nullptr;
};

class DogAIStateDead : public DogAIState {
public:
    using DogAIState::DogAIState;
    AIState* GetNextState() override;

protected:
    void OnEnter() override;
    void OnExit() override { SetStopped(false); }
    bool OnIsValid() override { return Health() == 0.0f; }
};

}  // namespace game
