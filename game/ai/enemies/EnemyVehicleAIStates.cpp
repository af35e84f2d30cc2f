/*
 * Carries out what the vehicle states do each update, while the templates in the header decide
 * which state follows. Going to range sets isMoving, and the transition reads it to stay or fall
 * back to idle. Targets, movement and firing go through AIEntity, so the same code drives either
 * vehicle.
 */
#include "game/ai/enemies/EnemyVehicleAIStates.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/framework/AIUtils.h"
#include "game/core/health/Health.h"

namespace game {

void EnemyVehicleAIState::SetStopped(bool stopped) const {
    // The agent accepts this call only while it is active and placed on a mesh.
    if (engine::NavMeshAgent* agent = NavMeshAgent();
        agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
        agent->SetIsStopped(stopped);
}

bool EnemyVehicleAIState::IsDown(engine::GameObject* target) {
    auto* health = target->GetComponent<game::Health>();
    return !health || health->GetCurrentHealth() == 0.0f;
}

// ---- GoToWeaponRange ----------------------------------------------------------------------------------

engine::Vector3 EnemyVehicleAIGoToWeaponRange::GetTargetPosition() const {
    engine::GameObject* target = AIEntity->TargetManager()->GetTarget();
    if (!target)
        return engine::Vector3::zero;
    const engine::Vector3 position = Position();
    engine::Vector3 point = target->transform()->position();
    // With the vehicle at height 2 and the target at 10, the gap of 8 exceeds 5 and the point
    // drops to 2; a target at 6 keeps its height.
    if (point.y - position.y > maxDistance)
        point.y = position.y;
    engine::Vector3 result;
    if (AIUtils::GetSafeNavmeshPosition(position, point, engine::NavMesh::AllAreas, result, maxDistance))
        return result;
    return engine::Vector3::zero;
}

bool EnemyVehicleAIGoToWeaponRange::OnIsValid() {
    const engine::Vector3 point = GetTargetPosition();
    // The zero vector means no point was found, so it is ruled out before the distance counts. A
    // point 5 m away or nearer isn't worth a move.
    return point != engine::Vector3::zero && engine::Vector3::Distance(point, Position()) > maxDistance;
}

void EnemyVehicleAIGoToWeaponRange::OnEnter() {
    SetStopped(false);
    const float range = AIEntity->GetWeaponRange();
    // Drawn once per entry, so the stopping distance holds for the whole approach: a range of 40
    // gives 30 to 40.
    goToRange = engine::Random::Range(0.75f * range, range);
    // Set before the first update, or the transition check could leave at once.
    isMoving = true;
}

void EnemyVehicleAIGoToWeaponRange::OnUpdate(float) {
    const engine::Vector3 point = GetTargetPosition();
    if (point == engine::Vector3::zero) {
        // Without a point the state gives up, and the transition leads back to idle.
        isMoving = false;
        return;
    }
    if (engine::GameObject* target = AIEntity->TargetManager()->GetVisibleTargetInRange())
        AIEntity->Attack(target);
    engine::NavMeshAgent* agent = NavMeshAgent();
    if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
        agent->SetDestination(point);
    AIEntity->Move(agent ? agent->velocity() : engine::Vector3::zero);
    // Measured to the mesh point, not to the target itself, so the two can differ slightly.
    isMoving = engine::Vector3::Distance(point, Position()) > goToRange;
}

// ---- Attack -------------------------------------------------------------------------------------------

void EnemyVehicleAIAttack::OnUpdate(float) {
    // With nobody in sight it neither turns nor fires; the transition then picks idle or a new
    // approach.
    if (engine::GameObject* target = AIEntity->TargetManager()->GetVisibleTargetInRange()) {
        AIEntity->RotateTo(target->transform()->position());
        AIEntity->Attack(target);
    }
}

}  // namespace game
