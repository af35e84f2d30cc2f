/*
 * Restarts or wipes the particle systems on and below this object, inactive ones included. The
 * loops already reach each system, so Play and Stop are told not to pass the call on to children.
 */
#include "game/player/effects/MeshEffect.h"

#include "engine/render/ParticleSystem.h"

namespace game {

void MeshEffect::UpdateMeshEffect(engine::GameObject* meshObject) {
    mesh = meshObject;
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true))
        system->Play(false);
}

void MeshEffect::Clear() {
    mesh = nullptr;
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true))
        system->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace game
