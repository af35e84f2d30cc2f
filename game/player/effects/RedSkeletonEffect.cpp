/*
 * Fades a burned skeleton's flames, embers and sound a little each frame, then strips the overlay
 * material when Cas10 runs out. OnEnable restores the starting values, so a reused skeleton burns
 * afresh. An acid skeleton is marked as ended at once, which keeps Update from changing its look.
 */
#include "game/player/effects/RedSkeletonEffect.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/player/effects/MeshEffect.h"

namespace game {

void RedSkeletonEffect::Describe(engine::TypeBuilder<RedSkeletonEffect>& t) {
    using Self = RedSkeletonEffect;
    engine::Field(t, "meshUpdater", &Self::meshUpdater);
    engine::Field(t, "EffectMesh", &Self::EffectMesh);
    engine::Field(t, "Fire", &Self::Fire);
    engine::Field(t, "Cas10", &Self::Cas10);
    engine::Field(t, "multip", &Self::multip);
    engine::Field(t, "IsAcid", &Self::IsAcid);
}

void RedSkeletonEffect::Awake() {
    Audio = GetComponent<engine::AudioSource>();
}

void RedSkeletonEffect::OnEnable() {
    if (!IsAcid && meshUpdater) {
        meshUpdater->SetEnabled(true);
        meshUpdater->UpdateMeshEffect(EffectMesh.get());
    }
    if (EffectMesh)
        RendererMesh = EffectMesh->GetComponent<engine::Renderer>();
    if (IsAcid) {
        end = true;
        return;
    }
    if (engine::ParticleSystem* flames = FireSystem(0)) {
        flames->main().gravityModifier = -0.2f;
        flames->main().startSize = 2.0f;
    }
    if (engine::ParticleSystem* embers = FireSystem(1))
        embers->main().startSize = 0.15f;
    Cas10 = 10.0f;
    end = false;
    if (Audio)
        Audio->SetVolume(1.0f);
}

void RedSkeletonEffect::Update() {
    const float dt = engine::Time::deltaTime();
    engine::ParticleSystem* flames = FireSystem(0);
    // Flames shrink from 2.0 to 0.5 at 0.25 a second, so with multip 1 the fade takes 6 seconds.
    // By then the embers are down from 0.15 to 0.09, the volume from 1 to 0.04, and the gravity
    // has gone from -0.2 to -0.11.
    if (!IsAcid && flames && flames->main().startSize > 0.5f) {
        const float step = dt * multip;
        flames->main().startSize -= 0.25f * step;
        if (engine::ParticleSystem* embers = FireSystem(1))
            embers->main().startSize -= 0.01f * step;
        if (Audio && Audio->volume() > 0.0f)
            Audio->SetVolume(Audio->volume() - 0.16f * step);
        if (flames->main().gravityModifier < 0.0f)
            flames->main().gravityModifier += 0.015f * step;
    }
    if (!RendererMesh)
        return;
    Cas10 -= dt;
    // Cas10 keeps falling below zero, so end is what makes this happen only once.
    if (Cas10 <= 0.0f && !end) {
        destroyEffects();
        if (meshUpdater)
            meshUpdater->SetEnabled(false);
        end = true;
    }
}

// Keeps just the first material: three become one, while a renderer with fewer than two is left
// alone.
void RedSkeletonEffect::destroyEffects() {
    if (!RendererMesh || RendererMesh->sharedMaterials().size() < 2)
        return;
    RendererMesh->SetSharedMaterials({RendererMesh->sharedMaterials().front()});
}

engine::ParticleSystem* RedSkeletonEffect::FireSystem(size_t index) const {
    return index < Fire.size() ? Fire[index].get() : nullptr;
}

}  // namespace game
