/*
 * Starts at the first target, then heads straight for the one after `count`, which moves on only
 * upon arrival.
 */
#include "game/core/world/autoTarget.h"

#include "engine/core/Time.h"

namespace game {

void autoTarget::Start() {
    if (!targets.empty() && targets[0])
        transform()->SetPosition(targets[0]->position());
}

void autoTarget::Update() {
    if (targets.empty())
        return;
    if (count < 0 || count >= static_cast<int>(targets.size()))
        count = 0;
    next = After(count);
    engine::Transform* target = targets[static_cast<size_t>(next)].get();
    if (!target)
        return;
    const engine::Vector3 to = target->position() - transform()->position();
    const float step = speed * engine::Time::deltaTime();
    // Landing on the target when the rest fits in one step prevents overshoot: at speed 5 and 0.1
    // s, 0.3 left is within 0.5.
    if (to.magnitude() <= step) {
        transform()->SetPosition(target->position());
        count = next;
    } else {
        transform()->SetPosition(transform()->position() + to.normalized() * step);
    }
}

}  // namespace game
