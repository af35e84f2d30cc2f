// ParticlesGroup: plays, stops and clears every particle system below it together. Awaken tells that the
// group was just enabled and has not been played or stopped since, so an owner can silence systems that
// started with their object.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class ParticlesGroup : public engine::MonoBehaviour {
public:
    ParticlesGroup() = default;
    // A copy collects its own systems.
    ParticlesGroup(const ParticlesGroup& other) : engine::MonoBehaviour(other) {}

    void Awake() override;
    void OnEnable() override;

    bool Awaken() const { return awaken; }
    void Play();
    void Stop();
    // Removes the particles; Awaken does not change.
    void Clear();

private:
    void InitIfNeeded();

    // Runtime state
    std::vector<engine::Ref<engine::ParticleSystem>> systems;
    bool initialized = false;
    bool awaken = false;
};

}  // namespace game
