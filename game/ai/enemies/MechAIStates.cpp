/*
 * Runs the descent of a jetpack mech. On entry physics takes over from the navigation agent, each
 * update asks the mech controller whether it has landed, and the following GetNextState hands over
 * to idle. OnExit then reverses the entry settings, so the agent drives from there on.
 */
#include "game/ai/enemies/MechAIStates.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/mech/MechController.h"

namespace game {

// ---- Deploy -------------------------------------------------------------------------------------------

MechAIStateDeploy::MechAIStateDeploy(IAIEntity* entity) : MechAIState(entity) {
    // Without a MechController there is nothing to report a landing, and the state stays current.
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
    // Cleared on entry so that an earlier landing cannot end a new fall.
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

}  // namespace game
