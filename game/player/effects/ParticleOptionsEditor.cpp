/*
 * Applies its two settings once, to the particle system on its own object; without one it does
 * nothing.
 */
#include "game/player/effects/ParticleOptionsEditor.h"

#include "engine/render/ParticleSystem.h"

namespace game {

void ParticleOptionsEditor::Start() {
    auto* system = GetComponent<engine::ParticleSystem>();
    if (!system)
        return;
    system->main().scalingMode = engine::ParticleSystemScalingMode::Hierarchy;
    system->main().maxParticles = MaxParticles;
}

}  // namespace game
