/*
 * Redraws the body's velocity at a pace set in frames, not seconds.
 */
#include "game/core/world/moveRandom.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace game {

void moveRandom::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    elapsed += dt;
    // With steady frames and timeUpdate 2, the second frame still returns (2 dt equals the limit)
    // and the third changes the velocity.
    if (elapsed <= timeUpdate * dt)
        return;
    if (body)
        body->SetVelocity(engine::Vector3(engine::Random::Range(-speed, speed),
                                          engine::Random::Range(-speed, speed),
                                          engine::Random::Range(-speed, speed)));
    elapsed = 0.0f;
}

void moveRandom::OnDisable() {
    if (body)
        body->SetVelocity(engine::Vector3::zero);
}

}  // namespace game
