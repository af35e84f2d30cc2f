/*
 * Moves an object with a coroutine: MoveTo stores the speed and starts Move, and Stop ends it and
 * resets the handle.
 */
#include "game/ui/carousel/MoveToAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"

namespace game {

void MoveToAnimation::Describe(engine::TypeBuilder<MoveToAnimation>& t) {
    engine::Field(t, "speed", &MoveToAnimation::speed);
}

void MoveToAnimation::MoveTo(const engine::Vector3& moveToPosition, float moveSpeed) {
    speed = moveSpeed;
    coroutine = StartCoroutine(Move(moveToPosition));
}

void MoveToAnimation::Stop() {
    if (coroutine)
        StopCoroutine(coroutine);
    coroutine = engine::Coroutine();
}

// The target is taken by value because the coroutine outlives the call that passed it.
engine::IEnumerator MoveToAnimation::Move(engine::Vector3 target) {
    while (true) {
        engine::Vector3 next =
            engine::Vector3::MoveTowards(transform()->position(), target, speed * engine::Time::deltaTime());
        transform()->SetPosition(next);
        // MoveTowards returns the target itself once it is within one step, so exact equality is
        // reached: 0.3 away with steps of 0.2 takes two frames.
        if (next == target)
            co_return;
        co_yield nullptr;
    }
}

}  // namespace game
