// DecalInstanced: the burn mark and fading fire of a molotov. Ignition makes the fire big and rising and
// burns a mark where the first ray (down, then forward, right, left and back, 1 m each) meets a surface;
// then the fire shrinks, quiets and settles over time.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class DecalInstanced : public engine::MonoBehaviour {
public:
    static constexpr float MarkReach = 1.0f;

    // A template with an engine::Decal.
    engine::Ref<engine::GameObject> DecalPrefab;
    engine::Ref<engine::ParticleSystem> Fire;
    engine::Ref<engine::Transform> Exlosion;
    bool End = false;

    // The burn mark placed by the last ignition; none when no ray met a surface.
    engine::GameObject* Mark() const { return mark.get(); }

    void Start() override;
    void Update() override;
    void Ignition();

    static void Describe(engine::TypeBuilder<DecalInstanced>& t);

private:
    // Runtime state
    engine::Ref<engine::AudioSource> Audio;
    engine::Ref<engine::GameObject> mark;
};

}  // namespace game
