/*
 * Relays the body's kinematic switch to the walker. The RigidbodyHelper is searched from the
 * components root, the walker on this object itself, and either may be absent.
 */
#include "game/ai/npc/BlockRotationManager.h"

#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/motor/RigidbodyHelper.h"

namespace game {

void BlockRotationManager::Awake() {
    rigidbodyHelper = CustomUnityExtensions::GetComponentSafe<RigidbodyHelper>(ComponentsRoot());
    walker = CustomUnityExtensions::GetComponentSafe<NavmeshWalker>(gameObject());
    if (rigidbodyHelper)
        rigidbodyHelper->OnKinematic.Add(this, &BlockRotationManager::OnKinematic);
}

void BlockRotationManager::OnDestroy() {
    if (rigidbodyHelper)
        rigidbodyHelper->OnKinematic.Remove(this, &BlockRotationManager::OnKinematic);
}

// True blocks turning; false lets the walker choose again, by its current mode, who turns the
// body.
void BlockRotationManager::OnKinematic(bool kinematic) {
    if (walker)
        walker->BlockRotationUpdate(kinematic);
}

}  // namespace game
