/*
 * Start turns the delay into a point in time, and Update waits for the clock to reach it. A
 * negative stopAt means there is nothing left to do, so the stop happens once. Particles already
 * emitted live out their time.
 */
#include "game/player/effects/ParticlesOff.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void ParticlesOff::Describe(engine::TypeBuilder<ParticlesOff>& t) {
    engine::Field(t, "time", &ParticlesOff::time);
}

void ParticlesOff::Start() {
    stopAt = engine::Time::time() + time;
}

void ParticlesOff::Update() {
    if (stopAt < 0.0f || engine::Time::time() < stopAt)
        return;
    stopAt = -1.0f;
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true))
        system->Stop(false);
}

}  // namespace game
