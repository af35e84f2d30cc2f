/*
 * Drives a list of particle systems collected once, in Awake or at the first Play, Stop or Clear,
 * whichever comes first. Systems added below the group later are not in the list, and entries
 * whose system is gone are skipped. OnEnable raises awaken; Play and Stop lower it.
 */
#include "game/player/effects/ParticlesGroup.h"

#include "engine/core/GameObject.h"

namespace game {

void ParticlesGroup::Awake() {
    InitIfNeeded();
}

void ParticlesGroup::OnEnable() {
    awaken = true;
}

void ParticlesGroup::InitIfNeeded() {
    if (initialized)
        return;
    initialized = true;
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true))
        systems.emplace_back(system);
}

void ParticlesGroup::Play() {
    InitIfNeeded();
    awaken = false;
    for (const auto& system : systems)
        if (system)
            system->Play(false);
}

void ParticlesGroup::Stop() {
    InitIfNeeded();
    awaken = false;
    for (const auto& system : systems)
        if (system)
            system->Stop(false);
}

void ParticlesGroup::Clear() {
    InitIfNeeded();
    for (const auto& system : systems)
        if (system)
            system->Clear(false);
}

}  // namespace game
