/*
 * Resolves the body and the transform to go to once, when built, then judges afresh on each
 * IsValid call whether that body may still be attended.
 */
#include "game/ai/monitors/DeathTarget.h"

#include "game/core/health/Health.h"

namespace game {

DeathTarget::DeathTarget(Health* health)
    : hasHealth(true),
      health(health),
      gameObject(health ? health->gameObject() : nullptr),
      targetTransform(health ? health->GetTargetBone() : nullptr) {}

DeathTarget::DeathTarget(engine::GameObject* skeleton)
    : gameObject(skeleton), targetTransform(skeleton ? skeleton->transform() : nullptr) {}

bool DeathTarget::IsValid() const {
    if (!gameObject || !gameObject->activeInHierarchy())
        return false;
    // hasHealth stays true when health is null, so a human without its Health fails the last test
    // instead of passing as a skeleton.
    if (!hasHealth)
        return true;
    return !gameObject->transform()->parent() && health && health->Dead();
}

}  // namespace game
