// ParticleOptionsEditor: at its first frame its particle system scales with the hierarchy and keeps at most
// 150 particles.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ParticleOptionsEditor : public engine::MonoBehaviour {
public:
    static constexpr int MaxParticles = 150;

    void Start() override;

    static void Describe(engine::TypeBuilder<ParticleOptionsEditor>&) {}
};

}  // namespace game
