/*
 * Decides when the tank waits, drives or shoots, and passes its orders to the controller through
 * AIEntity. Idle goes to attack when the target is visible in range and to driving when it is
 * merely known; driving ends in idle, which then chooses again. Attack returns to driving when it
 * loses sight of the target. Each GetNextState tests the tank's own health first, so at 0 the dead
 * state wins over the others.
 */
#include "game/ai/enemies/TankAIStates.h"

#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/enemies/TankAIController.h"
#include "game/ai/framework/AIUtils.h"
#include "game/core/health/Health.h"

namespace game {

// Gives null when the entity is not a tank.
TankAIController* TankAIState::Tank() const {
    return dynamic_cast<TankAIController*>(AIEntity);
}

void TankAIState::SetStopped(bool stopped) const {
    // The stop flag is set only on an agent that is enabled and on the mesh; otherwise the call is
    // skipped.
    if (engine::NavMeshAgent* agent = NavMeshAgent();
        agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
        agent->SetIsStopped(stopped);
}

// ---- Idle ---------------------------------------------------------------------------------------------

AIState* TankAIStateIdle::GetNextState() {
    if (Health() == 0.0f)
        return GetFollower<TankAIStateDead>();
    if (AIEntity->TargetManager()->GetVisibleTargetInRange())
        return GetFollower<TankAIStateAttack>();
    // Driving is chosen only if it is valid, that is, if there is a point to drive to farther off
    // than maxDistance. Otherwise the tank would enter it without a goal.
    if (AIEntity->TargetManager()->GetTarget())
        if (AIState* go = GetFollower<TankAIStateGoToWeaponRange>(); go && go->IsValid())
            return go;
    return this;
}

// ---- GoToWeaponRange ----------------------------------------------------------------------------------

engine::Vector3 TankAIStateGoToWeaponRange::GetTargetPosition() const {
    // The zero vector stands for "no point" here, and the callers test for it.
    engine::GameObject* target = AIEntity->TargetManager()->GetTarget();
    if (!target)
        return engine::Vector3::zero;
    const engine::Vector3 position = Position();
    engine::Vector3 point = target->transform()->position();
    // A target high above is looked for at the tank's own height instead. With maxDistance 5 and
    // the tank at height 0, a target at 12 is lowered to 0 and one at 4 is kept.
    if (point.y - position.y > maxDistance)
        point.y = position.y;
    engine::Vector3 result;
    if (AIUtils::GetSafeNavmeshPosition(position, point, engine::NavMesh::AllAreas, result, maxDistance))
        return result;
    return engine::Vector3::zero;
}

bool TankAIStateGoToWeaponRange::OnIsValid() {
    const engine::Vector3 point = GetTargetPosition();
    return point != engine::Vector3::zero && engine::Vector3::Distance(point, Position()) > maxDistance;
}

void TankAIStateGoToWeaponRange::OnEnter() {
    SetStopped(false);
    const float range = AIEntity->GetWeaponRange();
    // Drawn once per entry, so the stopping distance stays fixed during a drive: a weapon range of
    // 20 gives a value between 15 and 20.
    goToRange = engine::Random::Range(0.75f * range, range);
    isMoving = true;
}

void TankAIStateGoToWeaponRange::OnUpdate(float) {
    const engine::Vector3 point = GetTargetPosition();
    // Without a point no order is given this frame, and the next GetNextState leaves for idle.
    if (point == engine::Vector3::zero) {
        isMoving = false;
        return;
    }
    if (engine::GameObject* target = AIEntity->TargetManager()->GetVisibleTargetInRange())
        AIEntity->Attack(target);
    engine::NavMeshAgent* agent = NavMeshAgent();
    if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
        agent->SetDestination(point);
    // The agent plans the path and its velocity serves as the direction, so the tank follows the
    // current leg of the path rather than the straight line to the target.
    AIEntity->Move(agent ? agent->velocity() : engine::Vector3::zero);
    // Read by GetNextState in the next frame. With goToRange 16, a point 18 away keeps the tank
    // driving and one 15 away ends the drive.
    isMoving = engine::Vector3::Distance(point, Position()) > goToRange;
}

AIState* TankAIStateGoToWeaponRange::GetNextState() {
    if (Health() == 0.0f)
        return GetFollower<TankAIStateDead>();
    if (isMoving)
        return this;
    return GetFollower<TankAIStateIdle>();
}

// ---- Attack -------------------------------------------------------------------------------------------

void TankAIStateAttack::OnUpdate(float) {
    if (engine::GameObject* target = AIEntity->TargetManager()->GetVisibleTargetInRange()) {
        // The turret is turned before the attack because Attack holds fire until the turret points
        // at the target.
        AIEntity->RotateTo(target->transform()->position());
        AIEntity->Attack(target);
    }
}

AIState* TankAIStateAttack::GetNextState() {
    if (Health() == 0.0f)
        return GetFollower<TankAIStateDead>();
    engine::GameObject* visible = AIEntity->TargetManager()->GetVisibleTargetInRange();
    if (!visible) {
        if (!AIEntity->TargetManager()->GetTarget())
            return GetFollower<TankAIStateIdle>();
        // Validity is not tested here as it is in idle; if no point is found, the driving state
        // itself falls back to idle.
        return GetFollower<TankAIStateGoToWeaponRange>();
    }
    auto* health = visible->GetComponent<game::Health>();
    // A target without a Health component is treated like one whose health is 0.
    if (!health || health->GetCurrentHealth() == 0.0f)
        return GetFollower<TankAIStateIdle>();
    return this;
}

}  // namespace game
