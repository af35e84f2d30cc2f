/*
 * Adds each frame's collisions to a running total, which starts from the `hit` given in data, and
 * rewrites the text every frame.
 */
#include "game/core/world/particleCollisionCount.h"

#include <string>

#include "engine/data/Field.h"

namespace game {

void particleCollisionCount::Describe(engine::TypeBuilder<particleCollisionCount>& t) {
    engine::Field(t, "ps", &particleCollisionCount::ps);
    engine::Field(t, "target", &particleCollisionCount::target);
    engine::Field(t, "display", &particleCollisionCount::display);
    engine::Field(t, "hit", &particleCollisionCount::hit);
}

void particleCollisionCount::Update() {
    // `events` is a member, so its storage can be reused between frames.
    if (ps)
        hit += ps->GetCollisionEvents(target.get(), events);
    if (display)
        display->SetText(std::to_string(hit) + " HITS!");
}

}  // namespace game
