#include "game/ai/dogs/DogAIController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "game/ai/dogs/DogAIStateMachine.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/DogSettingsItem.h"
#include "game/gameplay/dogs/Dog.h"
#include "game/gameplay/dogs/DogSpot.h"

namespace game {

DogAIController::DogAIController() = default;

DogAIController::DogAIController(const DogAIController& other)
    : AIController(other), attackTime(other.attackTime), impactEffect(other.impactEffect) {}

DogAIController::~DogAIController() = default;

void DogAIController::Describe(engine::TypeBuilder<DogAIController>& t) {
    engine::Field(t, "attackTime", &DogAIController::attackTime);
    engine::Field(t, "impactEffect", &DogAIController::impactEffect);
}

bool DogAIController::running() const {
    return stateMachine && stateMachine->IsRunning;
}

void DogAIController::OnInitialize() {
    dog = GetComponent<game::Dog>();
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    animator = GetComponentInChildren<engine::Animator>();
    targetManager = std::make_unique<DogTargetManager>(dog.get());
    stateMachine = std::make_unique<DogAIStateMachine>(this);
    stateMachine->Initialize();
    smartPooler = ServiceLocator::Get<SmartPooler>(false);
    if (navMeshAgent && dog && dog->Settings)
        navMeshAgent->speed = dog->Settings->WalkSpeed();
}

void DogAIController::OnSpawn(const engine::Vector3& position) {
    if (navMeshAgent) {
        navMeshAgent->SetEnabled(true);
        navMeshAgent->Warp(position);
    }
    if (stateMachine)
        stateMachine->IsRunning = true;
}

void DogAIController::OnDespawn() {
    if (targetManager)
        targetManager->Clean();
    if (stateMachine)
        stateMachine->IsRunning = false;
}

void DogAIController::OnRespawn() {
    if (targetManager)
        targetManager->Clean();
    if (navMeshAgent) {
        navMeshAgent->SetEnabled(true);
        if (dog && dog->Spot)
            navMeshAgent->Warp(dog->Spot->Position());
    }
    if (stateMachine)
        stateMachine->IsRunning = true;
}

void DogAIController::AttackTargetsInDirection() {
    if (targetManager)
        targetManager->SetTargetInDirection();
}

float DogAIController::Health() {
    return dog && dog->Health ? dog->Health->GetCurrentHealth() : 0.0f;
}

void DogAIController::RotateTo(const engine::Vector3& position) {
    if (position == engine::Vector3::zero)
        return;
    const engine::Vector3 toTarget = position - transform()->position();
    if (toTarget.sqrMagnitude() < 1e-8f)
        return;
    const engine::Quaternion from = engine::Quaternion::LookRotation(transform()->forward());
    const engine::Quaternion to = engine::Quaternion::LookRotation(toTarget);
    transform()->SetRotation(engine::Quaternion::Lerp(from, to, engine::Time::deltaTime() * 30.0f));
}

void DogAIController::Attack(engine::GameObject*) {
    if (attackTimer.Running())
        return;
    attackTimer.Run(attackTime);
    isAttack = true;
}

float DogAIController::GetWeaponRange() {
    return dog && dog->Settings ? dog->Settings->AttackRange() : 1.0f;
}

void DogAIController::OnUpdate() {
    if (!stateMachine)
        return;
    stateMachine->Update();
    const bool animated = animator && animator->runtimeAnimatorController();
    if (animated && navMeshAgent && dog && dog->Settings && dog->Settings->RunSpeed() > 0.0f)
        animator->SetFloat(speedParamID, navMeshAgent->velocity().magnitude() / dog->Settings->RunSpeed());
    ResolveBite();
    targetManager->ValidateTarget();
    if (animated) {
        animator->SetBool(attackParamID, isAttack);
        animator->SetBool(deadParamID, !(dog && dog->IsAlive()));
    }
    isAttack = false;
}

void DogAIController::ResolveBite() {
    if (!attackTimer.Done())
        return;
    attackTimer.Stop();
    game::Health* target = targetManager->GetTargetHealth();
    if (!target || !dog)
        return;
    target->ApplyDamage(dog->Damage, DamageTypes::Bite, gameObject());
    targetManager->StopTargetDriver(target->Dead());
    if (impactEffect && smartPooler)
        smartPooler->Pop(impactEffect.get(), target->transform()->position() + engine::Vector3::up,
                         impactEffect->transform()->rotation());
}

}  // namespace game
