#include "game/ai/BlockRotationManager.h"

#include "game/ai/NavmeshWalker.h"
#include "game/core/CustomUnityExtensions.h"
#include "game/player/RigidbodyHelper.h"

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

void BlockRotationManager::OnKinematic(bool kinematic) {
    if (walker)
        walker->BlockRotationUpdate(kinematic);
}

}  // namespace game
