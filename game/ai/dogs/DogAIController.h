// DogAIController: the behaviour of one of the player's dogs, a five-state machine (stand, follow its spot
// beside the player, run to its target, bite, lie dead) on a navigation agent. Its targets come from its
// DogTargetManager. A bite lands attackTime after the attack state asked for it, on whatever target is
// current then.
#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/dogs/DogTargetManager.h"
#include "game/ai/framework/AIController.h"
#include "game/ai/framework/IAIEntity.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class Dog;
class DogAIStateMachine;
class SmartPooler;

class DogAIController : public AIController, public IAIEntity {
public:
    DogAIController();
    DogAIController(const DogAIController& other);
    ~DogAIController() override;

    float attackTime = 0.3f;
    engine::Ref<engine::GameObject> impactEffect;

    // The player's command.
    void AttackTargetsInDirection();

    game::Dog* GetDog() const { return dog.get(); }
    DogTargetManager* GetTargetManager() const { return targetManager.get(); }
    DogAIStateMachine* StateMachine() const { return stateMachine.get(); }
    bool initialized() const { return static_cast<bool>(stateMachine); }
    bool running() const;

    // IAIEntity
    engine::GameObject* Owner() override { return gameObject(); }
    ITargetManager* TargetManager() override { return targetManager.get(); }
    engine::NavMeshAgent* NavMeshAgent() override { return navMeshAgent.get(); }
    float Health() override;
    void Move(const engine::Vector3&) override {}
    void RotateTo(const engine::Vector3& position) override;
    void Attack(engine::GameObject* target) override;
    float GetWeaponRange() override;

    static void Describe(engine::TypeBuilder<DogAIController>& t);

protected:
    void OnInitialize() override;
    void OnSpawn(const engine::Vector3& position) override;
    void OnDespawn() override;
    void OnRespawn() override;
    void OnUpdate() override;

private:
    void ResolveBite();

    // Runtime state
    engine::Ref<game::Dog> dog;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    std::unique_ptr<DogAIStateMachine> stateMachine;
    engine::Ref<engine::Animator> animator;
    std::unique_ptr<DogTargetManager> targetManager;
    DurationTimer attackTimer;
    engine::Ref<SmartPooler> smartPooler;
    bool isAttack = false;
    int speedParamID = engine::Animator::StringToHash("Speed");
    int deadParamID = engine::Animator::StringToHash("IsDead");
    int attackParamID = engine::Animator::StringToHash("Attack");
};

}  // namespace game
