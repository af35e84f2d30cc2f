/*
 * Spawns one person near the objective, watches its health on each update and finishes when that
 * reaches zero. Activation changes the person's laser immunity and switches off its
 * DestroyGameObject component; deactivation undoes both, since the person may live on after the
 * objective. Activation fails the objective if it finds no place or no person.
 */
#include "game/gameplay/objectives/ObjectiveKillTarget.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/nav/NavMesh.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/health/Health.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

void ObjectiveKillTarget::Describe(engine::TypeBuilder<ObjectiveKillTarget>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "enemyType", &ObjectiveKillTarget::enemyType);
    engine::Field(t, "isLaserImmunity", &ObjectiveKillTarget::isLaserImmunity);
    engine::Field(t, "isWalking", &ObjectiveKillTarget::isWalking);
}

void ObjectiveKillTarget::OnInitialized() {
    spawner = ServiceLocator::Get<HumanSpawner>();
}

void ObjectiveKillTarget::OnActivated() {
    engine::NavMeshHit hit;
    // The person is placed at the mesh point found, not at the objective itself, which may lie up
    // to five units away.
    if (!engine::NavMesh::SamplePosition(ObjectPosition(), hit, NavMeshSearchDistance,
                                         engine::NavMesh::AllAreas)) {
        // Nobody is spawned at the world origin instead: the objective fails, and with it its quest.
        engine::Debug::LogError("Unable to find NavMesh Position");
        Fail();
        return;
    }
    Resetor* human = spawner ? spawner->Spawn(enemyType, hit.position, isWalking, true) : nullptr;
    target = human ? human->GetComponent<Health>() : nullptr;
    // This one check covers a missing spawner, a spawn that returned nobody and a person without a
    // Health component.
    if (!target) {
        engine::Debug::LogErrorFormat("Objective '{0}': no target could be spawned.", name());
        Fail();
        return;
    }
    target->SetIsLaserImmunity(isLaserImmunity);
    targetDestroyer = target->GetComponent<DestroyGameObject>();
    if (targetDestroyer)
        targetDestroyer->SetEnabled(false);
}

void ObjectiveKillTarget::OnUpdate(float) {
    if (target && target->GetCurrentHealth() <= 0.0f)
        Finish();
}

engine::Vector3 ObjectiveKillTarget::GetNavigationPosition() const {
    return target ? target->transform()->position() : ObjectPosition();
}

void ObjectiveKillTarget::OnDeactivated() {
    // An activation that failed leaves no target, so there is nothing to restore.
    if (!target)
        return;
    target->SetIsLaserImmunity(false);
    if (targetDestroyer)
        targetDestroyer->SetEnabled(true);
    targetDestroyer = nullptr;
    target = nullptr;
}

}  // namespace game
