// ParticlesOff: stops its particle system and every one below it `time` seconds after its first frame.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ParticlesOff : public engine::MonoBehaviour {
public:
    float time = 10.0f;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ParticlesOff>& t);

private:
    // Runtime state
    float stopAt = -1.0f;
};

}  // namespace game
