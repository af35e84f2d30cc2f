#include "game/ai/enemies/MechAIStates.h"

#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/enemies/MechAIController.h"
#include "game/ai/framework/AIUtils.h"
#include "game/core/health/Health.h"
#include "game/vehicles/mech/MechController.h"

namespace game {

MechAIController* MechAIState::Mech() const {
    return dynamic_cast<MechAIController*>(AIEntity);
}

void MechAIState::SetStopped(bool stopped) const {
    if (engine::NavMeshAgent* agent = NavMeshAgent();
        agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
        agent->SetIsStopped(stopped);
}

// ---- Deploy -------------------------------------------------------------------------------------------

MechAIStateDeploy::MechAIStateDeploy(IAIEntity* entity) : MechAIState(entity) {
    if (engine::GameObject* owner = entity ? entity->Owner() : nullptr)
        controller = owner->GetComponent<MechController>();
}

void MechAIStateDeploy::OnEnter() {
    engine::GameObject* owner = AIEntity->Owner();
    if (auto* body = owner->GetComponent<engine::Rigidbody>())
        body->SetIsKinematic(false);
    if (engine::NavMeshAgent* agent = NavMeshAgent())
        agent->SetEnabled(false);
    if (controller)
        controller->SetActiveFallingEffect(true);
    isLanded = false;
}

void MechAIStateDeploy::OnUpdate(float) {
    if (!isLanded && controller)
        isLanded = controller->TryLand();
}

void MechAIStateDeploy::OnExit() {
    if (engine::NavMeshAgent* agent = NavMeshAgent())
        agent->SetEnabled(true);
    if (auto* body = AIEntity->Owner()->GetComponent<engine::Rigidbody>())
        body->SetIsKinematic(true);
    if (controller)
        controller->SetActiveFallingEffect(false);
}

AIState* MechAIStateDeploy::GetNextState() {
    if (isLanded)
        return GetFollower<MechAIStateIdle>();
    return this;
}

// ---- Idle ---------------------------------------------------------------------------------------------

AIState* MechAIStateIdle::GetNextState() {
    if (Health() == 0.0f)
        return GetFollower<MechAIStateDead>();
    if (AIEntity->TargetManager()->GetVisibleTargetInRange())
        return GetFollower<MechAIStateAttack>();
    if (AIEntity->TargetManager()->GetTarget())
        if (AIState* go = GetFollower<MechAIStateGoToWeaponRange>(); go && go->IsValid())
            return go;
    return this;
}

// ---- GoToWeaponRange ----------------------------------------------------------------------------------

engine::Vector3 MechAIStateGoToWeaponRange::GetTargetPosition() const {
    engine::GameObject* target = AIEntity->TargetManager()->GetTarget();
    if (!target)
        return engine::Vector3::zero;
    const engine::Vector3 position = Position();
    engine::Vector3 point = target->transform()->position();
    if (point.y - position.y > maxDistance)
        point.y = position.y;
    engine::Vector3 result;
    if (AIUtils::GetSafeNavmeshPosition(position, point, engine::NavMesh::AllAreas, result, maxDistance))
        return result;
    return engine::Vector3::zero;
}

bool MechAIStateGoToWeaponRange::OnIsValid() {
    const engine::Vector3 point = GetTargetPosition();
    return point != engine::Vector3::zero && engine::Vector3::Distance(point, Position()) > maxDistance;
}

void MechAIStateGoToWeaponRange::OnEnter() {
    SetStopped(false);
    const float range = AIEntity->GetWeaponRange();
    goToRange = engine::Random::Range(0.75f * range, range);
    isMoving = true;
}

void MechAIStateGoToWeaponRange::OnUpdate(float) {
    const engine::Vector3 point = GetTargetPosition();
    if (point == engine::Vector3::zero) {
        isMoving = false;
        return;
    }
    if (engine::GameObject* target = AIEntity->TargetManager()->GetVisibleTargetInRange())
        AIEntity->Attack(target);
    engine::NavMeshAgent* agent = NavMeshAgent();
    if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
        agent->SetDestination(point);
    AIEntity->Move(agent ? agent->velocity() : engine::Vector3::zero);
    isMoving = engine::Vector3::Distance(point, Position()) > goToRange;
}

AIState* MechAIStateGoToWeaponRange::GetNextState() {
    if (Health() == 0.0f)
        return GetFollower<MechAIStateDead>();
    if (isMoving)
        return this;
    return GetFollower<MechAIStateIdle>();
}

// ---- Attack -------------------------------------------------------------------------------------------

void MechAIStateAttack::OnUpdate(float) {
    if (engine::GameObject* target = AIEntity->TargetManager()->GetVisibleTargetInRange()) {
        AIEntity->RotateTo(target->transform()->position());
        AIEntity->Attack(target);
    }
}

AIState* MechAIStateAttack::GetNextState() {
    if (Health() == 0.0f)
        return GetFollower<MechAIStateDead>();
    engine::GameObject* visible = AIEntity->TargetManager()->GetVisibleTargetInRange();
    if (!visible) {
        if (!AIEntity->TargetManager()->GetTarget())
            return GetFollower<MechAIStateIdle>();
        return GetFollower<MechAIStateGoToWeaponRange>();
    }
    auto* health = visible->GetComponent<game::Health>();
    if (!health || health->GetCurrentHealth() == 0.0f)
        return GetFollower<MechAIStateIdle>();
    return this;
}

}  // namespace game
