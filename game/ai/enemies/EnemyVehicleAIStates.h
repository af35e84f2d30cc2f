// The states an enemy vehicle (tank, mech) shares: it waits, moves toward the player until he is within
// range, attacks while it sees him, or lies destroyed. The behaviour lives in the plain base classes; the
// templates over the vehicle's AI controller only wire the transitions, so each vehicle gets its own state
// types (a machine finds its states by exact type).
#pragma once

#include "engine/math/Vector3.h"
#include "game/ai/framework/AIState.h"
#include "game/ai/framework/IAIEntity.h"
#include "game/ai/framework/ITargetManager.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyVehicleAIState : public AIState {
public:
    using AIState::AIState;

protected:
    float Health() const { return AIEntity->Health(); }
    void SetStopped(bool stopped) const;
    // The target has no health or none left.
    static bool IsDown(engine::GameObject* target);
};

// Waits, stopped.
class EnemyVehicleAIIdle : public EnemyVehicleAIState {
public:
    using EnemyVehicleAIState::EnemyVehicleAIState;

protected:
    void OnEnter() override { SetStopped(true); }
    void OnExit() override { SetStopped(false); }
};

// Moves along the navigation mesh to a point near the target, firing when it sees him, until it is within a
// random share (75 to 100 %) of its weapon range.
class EnemyVehicleAIGoToWeaponRange : public EnemyVehicleAIState {
public:
    // A point more than this far above the vehicle is taken at the vehicle's height.
    static constexpr float maxDistance = 5.0f;

    using EnemyVehicleAIState::EnemyVehicleAIState;
    // A reachable mesh point near the target, or the zero vector.
    engine::Vector3 GetTargetPosition() const;
    float GoToRange() const { return goToRange; }

protected:
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override { SetStopped(true); }
    bool OnIsValid() override;

    bool IsMoving() const { return isMoving; }

private:
    bool isMoving = false;
    float goToRange = 0.0f;
};

// Stands, turns to the visible target and fires.
class EnemyVehicleAIAttack : public EnemyVehicleAIState {
public:
    using EnemyVehicleAIState::EnemyVehicleAIState;

protected:
    void OnEnter() override { SetStopped(true); }
    void OnUpdate(float deltaTime) override;
    void OnExit() override { SetStopped(false); }
};

// Destroyed: stays here for good.
class EnemyVehicleAIDead : public EnemyVehicleAIState {
public:
    using EnemyVehicleAIState::EnemyVehicleAIState;
    AIState* GetNextState() override { return this; }

protected:
    void OnEnter() override { SetStopped(true); }
    void OnExit() override { SetStopped(false); }
};

template <typename Controller>
class EnemyVehicleAIStateDead final : public EnemyVehicleAIDead {
public:
    using EnemyVehicleAIDead::EnemyVehicleAIDead;
};

template <typename Controller>
class EnemyVehicleAIStateAttack;
template <typename Controller>
class EnemyVehicleAIStateGoToWeaponRange;

template <typename Controller>
class EnemyVehicleAIStateIdle final : public EnemyVehicleAIIdle {
public:
    using EnemyVehicleAIIdle::EnemyVehicleAIIdle;

    AIState* GetNextState() override {
        if (Health() == 0.0f)
            return GetFollower<EnemyVehicleAIStateDead<Controller>>();
        if (AIEntity->TargetManager()->GetVisibleTargetInRange())
            return GetFollower<EnemyVehicleAIStateAttack<Controller>>();
        if (AIEntity->TargetManager()->GetTarget())
            if (AIState* go = GetFollower<EnemyVehicleAIStateGoToWeaponRange<Controller>>();
                go && go->IsValid())
                return go;
        return this;
    }
};

template <typename Controller>
class EnemyVehicleAIStateGoToWeaponRange final : public EnemyVehicleAIGoToWeaponRange {
public:
    using EnemyVehicleAIGoToWeaponRange::EnemyVehicleAIGoToWeaponRange;

    AIState* GetNextState() override {
        if (Health() == 0.0f)
            return GetFollower<EnemyVehicleAIStateDead<Controller>>();
        if (IsMoving())
            return this;
        return GetFollower<EnemyVehicleAIStateIdle<Controller>>();
    }
};

template <typename Controller>
class EnemyVehicleAIStateAttack final : public EnemyVehicleAIAttack {
public:
    using EnemyVehicleAIAttack::EnemyVehicleAIAttack;

    AIState* GetNextState() override {
        if (Health() == 0.0f)
            return GetFollower<EnemyVehicleAIStateDead<Controller>>();
        engine::GameObject* visible = AIEntity->TargetManager()->GetVisibleTargetInRange();
        if (!visible) {
            if (!AIEntity->TargetManager()->GetTarget())
                return GetFollower<EnemyVehicleAIStateIdle<Controller>>();
            return GetFollower<EnemyVehicleAIStateGoToWeaponRange<Controller>>();
        }
        if (IsDown(visible))
            return GetFollower<EnemyVehicleAIStateIdle<Controller>>();
        return this;
    }
};

}  // namespace game
