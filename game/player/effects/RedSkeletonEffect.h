// RedSkeletonEffect: the glow of a burned (or green, dissolved) skeleton. A burned skeleton's flames shrink
// and rise away and its sound fades; 10 seconds after it appears the burn overlay (every material of the
// effect mesh's renderer after the first) is removed and the mesh effect switched off. An acid skeleton
// keeps its look.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace game {

class MeshEffect;

class RedSkeletonEffect : public engine::MonoBehaviour {
public:
    engine::Ref<MeshEffect> meshUpdater;
    engine::Ref<engine::GameObject> EffectMesh;
    // The flames and the embers.
    std::vector<engine::Ref<engine::ParticleSystem>> Fire;
    float Cas10 = 10.0f;
    float multip = 1.0f;
    bool IsAcid = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Removes the burn overlay.
    void destroyEffects();

    bool End() const { return end; }

    static void Describe(engine::TypeBuilder<RedSkeletonEffect>& t);

private:
    engine::ParticleSystem* FireSystem(size_t index) const;

    // Runtime state
    engine::Ref<engine::Renderer> RendererMesh;
    engine::Ref<engine::AudioSource> Audio;
    bool end = false;
};

}  // namespace game
