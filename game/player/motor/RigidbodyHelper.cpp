/*
 * Keeps the set of owners and switches the body only on a real change, so listeners hear one event
 * per switch.
 */
#include "game/player/motor/RigidbodyHelper.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"

namespace game {

void RigidbodyHelper::InitIfNeeded() {
    if (initialized)
        return;
    initialized = true;
    rigidbody = CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(gameObject());
    animator = CustomUnityExtensions::GetComponentSafe<engine::Animator>(gameObject());
}

void RigidbodyHelper::SetKinematic(bool kinematic, const engine::Object* setBy) {
    InitIfNeeded();
    if (kinematic) {
        // An owner that asks twice is held once, so one release is enough for it.
        kinematicSetters.insert(setBy);
        if (!rigidbody || rigidbody->isKinematic())
            return;
        rigidbody->SetIsKinematic(true);
        if (animator)
            animator->SetApplyRootMotion(false);
        OnKinematic.Raise(true);
        return;
    }
    kinematicSetters.erase(setBy);
    // With owners A and B, releasing A leaves B in the set and the body stays kinematic.
    if (!rigidbody || !rigidbody->isKinematic() || !kinematicSetters.empty())
        return;
    rigidbody->SetIsKinematic(false);
    OnKinematic.Raise(false);
}

}  // namespace game
