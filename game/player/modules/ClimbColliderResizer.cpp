/*
 * Moves the capsule's height towards a target in steps, with Shrink and Grow choosing the
 * direction and Update doing the work until the target is reached. The full height is read at
 * construction, so the collider must not be shortened yet.
 */
#include "game/player/modules/ClimbColliderResizer.h"

#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"

namespace game {

ClimbColliderResizer::ClimbColliderResizer(engine::CapsuleCollider* collider)
    : collider(collider), defaultHeight(collider ? collider->height() : 0.0f) {}

void ClimbColliderResizer::Shrink(float newSpeed) {
    state = ColliderResizerState::Shrinking;
    speed = newSpeed;
}

void ClimbColliderResizer::Grow(float newSpeed) {
    state = ColliderResizerState::Growing;
    speed = newSpeed;
}

void ClimbColliderResizer::Update(float deltaTime) {
    if (state != ColliderResizerState::Shrinking && state != ColliderResizerState::Growing)
        return;
    const bool shrinking = state == ColliderResizerState::Shrinking;
    const float target = shrinking ? shrinkedHeight : defaultHeight;
    float height = target;
    if (collider) {
        height = engine::Mathf::MoveTowards(collider->height(), target, speed * deltaTime);
        collider->SetHeight(height);
    }
    // Exact comparison works because MoveTowards returns the target itself once it is within one
    // step; without a collider the change completes at once.
    if (height == target)
        state = shrinking ? ColliderResizerState::Shrinked : ColliderResizerState::Default;
}

}  // namespace game
