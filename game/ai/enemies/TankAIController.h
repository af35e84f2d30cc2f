// TankAIController: an enemy tank hunting the player. It waits, drives along the navigation mesh to a
// point near him until he is within weapon range, turns its turret to him and fires while the turret
// points at him (within 10 degrees). It is its own AI body and target manager; the tank's drive, turret
// and weapons are its vehicle parts.
#pragma once

#include <memory>
#include <vector>

#include "game/ai/enemies/EnemyVehicleAIController.h"
#include "game/ai/framework/AIStateMachine.h"

namespace game {

class TankController;
class TankManager;
class TankTowerControl;
class WeaponController;

class TankAIStateMachine : public AIStateMachine {
public:
    using AIStateMachine::AIStateMachine;

protected:
    void GenerateStates(std::vector<std::unique_ptr<AIState>>& states) override;
};

class TankAIController : public EnemyVehicleAIController {
public:
    static constexpr float DEFAULT_WEAPON_RANGE = 20.0f;
    // The turret must point within this many degrees of the target for the guns to fire.
    static constexpr float FireAngle = 10.0f;
    // How far a gun may turn away from its mount to aim.
    static constexpr float MaxGunTurn = 30.0f;

    TankAIController();
    TankAIController(const TankAIController& other);
    ~TankAIController() override;

    AIStateMachine* StateMachine() const { return aiStateMachine.get(); }

    // IAIEntity
    void Move(const engine::Vector3& direction) override;
    void RotateTo(const engine::Vector3& position) override;
    void Attack(engine::GameObject* target) override;
    float GetWeaponRange() override { return weaponRange; }

    static void Describe(engine::TypeBuilder<TankAIController>& t);

protected:
    void OnInitialize() override;
    void OnUpdate() override;

private:
    float ComputeWeaponRange() const;
    void AttackWith(WeaponController* weapons, engine::GameObject* target);

    // Collaborators found at initialisation
    engine::Ref<TankTowerControl> tankTower;
    engine::Ref<TankController> tankController;
    engine::Ref<TankManager> tankManager;
    std::unique_ptr<TankAIStateMachine> aiStateMachine;

    // Runtime state
    float weaponRange = DEFAULT_WEAPON_RANGE;
    float velocity = 0.0f;
    float rotation = 0.0f;
};

}  // namespace game
