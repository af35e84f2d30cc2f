/*
 * Runs the burning and electric states of one human from timers: stopTimer running means burning,
 * electricityTimer running means electrified. Heat, StartFire and StartElectricity start the
 * timers and show the effects; Update deals the damage ticks, repeats the yells and ends each
 * state when its timer is done. Fire and acid share stopTimer, hitTimer and particlesGroup, and
 * typeIsAcid picks the mesh effect and the damage type. Most parts are optional and checked before
 * use.
 */
#include "game/player/effects/HumanFireManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Tags.h"
#include "game/player/effects/MeshEffect.h"
#include "game/player/effects/ParticlesGroup.h"
#include "game/ui/clothes/ClothesItem.h"
#include "game/ui/clothes/ClothesManager.h"

namespace game {

namespace {
constexpr float kBurnDuration = 11.0f;
constexpr float kHitInterval = 2.0f;
constexpr float kElectricityDuration = 2.0f;
// Heat lost per second: a full heat of 1 cools to 0 in 5 seconds.
constexpr float kHeatDecay = 0.2f;
constexpr float kPlayerMeshDelay = 0.3f;

// Does not check for null, so callers must.
void Show(MeshEffect* effect, bool visible) {
    effect->SetEnabled(visible);
    effect->gameObject()->SetActive(visible);
}
}  // namespace

void HumanFireManager::Describe(engine::TypeBuilder<HumanFireManager>& t) {
    using Self = HumanFireManager;
    engine::Field(t, "yellClips", &Self::yellClips);
    engine::Field(t, "audioSource", &Self::audioSource);
    engine::Field(t, "rendererUpdater", &Self::rendererUpdater);
    engine::Field(t, "particlesGroup", &Self::particlesGroup);
    engine::Field(t, "acidRendererUpdater", &Self::acidRendererUpdater);
    engine::Field(t, "acidParticlesGroup", &Self::acidParticlesGroup);
    engine::Field(t, "electricRendererUpdater", &Self::electricRendererUpdater);
    engine::Field(t, "electricParticlesGroup", &Self::electricParticlesGroup);
    engine::Field(t, "mesh", &Self::mesh);
    engine::Field(t, "mesh2", &Self::mesh2);
    engine::Field(t, "clothesManager", &Self::clothesManager);
    // Start invokes this method by its name as a string, so the two names must stay the same.
    t.Method("SwapPlayerMesh", &Self::SwapPlayerMesh);
}

void HumanFireManager::Awake() {
    health = CustomUnityExtensions::GetComponentSafe<Health>(this);
    StopAndClear(particlesGroup.get());
    if (rendererUpdater)
        Show(rendererUpdater.get(), false);
    // Read once here; it selects the damage values, the pause between yells and the mesh swap.
    isPlayer = gameObject()->CompareTag(Tags::Player);
    if (HasElectricEffects())
        electricRendererUpdater->gameObject()->SetActive(false);
}

void HumanFireManager::Start() {
    if (isPlayer)
        Invoke("SwapPlayerMesh", kPlayerMeshDelay);
}

// The player's first body mesh may be switched off by the character's looks; the second one then carries
// the effects.
void HumanFireManager::SwapPlayerMesh() {
    if (mesh && !mesh->activeSelf() && mesh2)
        mesh = mesh2;
}

// A worn shirt takes the mesh effect in place of the body mesh. The result is null when there is
// no shirt and mesh is not set.
engine::GameObject* HumanFireManager::EffectMesh() const {
    if (clothesManager) {
        if (ClothesItem* shirt = clothesManager->GetWearedItem(ClothesKind::Shirt))
            return shirt->gameObject();
    }
    return mesh.get();
}

void HumanFireManager::Heat(float amount, engine::GameObject* newAgressor) {
    heat += amount;
    // The limit is tested before clamping: heat 0.9 plus 0.2 gives 1.1, ignites, and is stored as
    // 1. While heat stays at the limit, further calls renew the burn. Damage is dealt on every
    // call, ignited or not; 0.2 costs an NPC 0.4 and the player 0.2.
    if (heat >= 1.0f)
        StartFire(newAgressor, false);
    heat = std::clamp(heat, 0.0f, 1.0f);
    if (health)
        health->ApplyDamage(amount * (isPlayer ? PlayerHeatDamage : HeatDamage), DamageTypes::Burn,
                            newAgressor);
}

void HumanFireManager::StartFire(engine::GameObject* newAgressor, bool acidType) {
    typeIsAcid = acidType;
    agressor = newAgressor;
    // Must be read before stopTimer is restarted, because IsBurning looks at that timer and would
    // be true from then on.
    const bool wasBurning = IsBurning();
    stopTimer.Run(kBurnDuration);
    if (wasBurning)
        return;
    // The first tick comes at the next frame unless one came only a moment ago.
    if (!hitTimer.Running() || hitTimer.Done(0.3f))
        hitTimer.FakeDone(1.0f);
    if (particlesGroup)
        particlesGroup->Play();
    // Only one of the two mesh effects may show, so the one for the other kind is hidden before
    // this one starts.
    MeshEffect* other = acidType ? rendererUpdater.get() : acidRendererUpdater.get();
    MeshEffect* effect = acidType ? acidRendererUpdater.get() : rendererUpdater.get();
    if (other)
        Show(other, false);
    if (effect) {
        effect->gameObject()->SetActive(true);
        effect->UpdateMeshEffect(EffectMesh());
        effect->SetEnabled(true);
    }
    PlayYell();
}

void HumanFireManager::StartElectricity(engine::GameObject* newAgressor, float damage) {
    if (!HasElectricEffects())
        return;
    electricRendererUpdater->gameObject()->SetActive(true);
    electricRendererUpdater->UpdateMeshEffect(EffectMesh());
    electricRendererUpdater->SetEnabled(true);
    electricParticlesGroup->Play();
    // A new strike during the effect restarts the 2 seconds and deals its damage again.
    electricityTimer.Run(kElectricityDuration);
    if (health)
        health->ApplyDamage(damage, DamageTypes::Electricity, newAgressor);
}

void HumanFireManager::StopElectricity() {
    if (!HasElectricEffects())
        return;
    StopAndClear(electricParticlesGroup.get());
    ClearAndHide(electricRendererUpdater.get());
    // Stopping the timer keeps Update from finding it done again in the next frame.
    electricityTimer.Stop();
}

void HumanFireManager::StopFire() {
    stopTimer.Stop();
    hitTimer.Stop();
    yellDelayTimer.Stop();
    agressor = nullptr;
    // Only stops the emission, so flames already in the air burn out naturally; ResetStates also
    // clears them at once.
    if (particlesGroup)
        particlesGroup->Stop();
    if (rendererUpdater) {
        rendererUpdater->Clear();
        rendererUpdater->SetEnabled(false);
    }
    ClearAndHide(acidRendererUpdater.get());
}

void HumanFireManager::Update() {
    // Cooling goes on whether or not the person burns.
    heat = std::max(0.0f, heat - kHeatDecay * engine::Time::deltaTime());

    // Groups enabled with their object start by themselves; silence them unless the person burns.
    const bool fireAwake = particlesGroup && particlesGroup->Awaken();
    const bool acidAwake = acidParticlesGroup && acidParticlesGroup->Awaken();
    if ((fireAwake || acidAwake) && !IsBurning()) {
        StopAndClear(particlesGroup.get());
        StopAndClear(acidParticlesGroup.get());
    }
    if (HasElectricEffects()) {
        if (electricParticlesGroup->Awaken() && !IsElectrified())
            StopAndClear(electricParticlesGroup.get());
        if (electricityTimer.Done())
            StopElectricity();
    }

    // Everything below belongs to a running burn.
    if (!stopTimer.Running())
        return;
    // A new yell waits until the source is silent, so yells do not overlap, and the dead do not
    // yell. An NPC yells again at once, while the player first gets a pause of YellDelay, timed
    // from the first silent frame.
    if (audioSource && !audioSource->isPlaying() && health && !health->Dead() && !stopTimer.Done(0.8f)) {
        if (isPlayer) {
            if (!yellDelayTimer.Running())
                yellDelayTimer.Run(YellDelay);
            if (yellDelayTimer.Done()) {
                yellDelayTimer.Stop();
                PlayYell();
            }
        } else {
            PlayYell();
        }
    }
    // With the first tick right after ignition and one every 2 seconds, an 11 second burn gives
    // about six ticks: 150 damage to an NPC, 75 to the player.
    if (hitTimer.Done()) {
        hitTimer.Run(kHitInterval);
        if (health)
            health->ApplyDamage(isPlayer ? PlayerHitDamage : HitDamage,
                                typeIsAcid ? DamageTypes::Acid : DamageTypes::Burn, agressor.get());
    }
    // Checked after the damage tick because StopFire forgets agressor and stops hitTimer; a tick
    // due in the last frame still names who lit the fire.
    if (stopTimer.Done())
        StopFire();
}

// Ends fire and electricity together and removes their particles at once, leaving nothing to fade
// out.
void HumanFireManager::ResetStates() {
    stopTimer.Stop();
    hitTimer.Stop();
    yellDelayTimer.Stop();
    electricityTimer.Stop();
    agressor = nullptr;
    StopAndClear(particlesGroup.get());
    ClearAndHide(rendererUpdater.get());
    StopAndClear(acidParticlesGroup.get());
    ClearAndHide(acidRendererUpdater.get());
    if (HasElectricEffects()) {
        StopAndClear(electricParticlesGroup.get());
        ClearAndHide(electricRendererUpdater.get());
    }
}

void HumanFireManager::PlayYell() {
    if (!audioSource || !yellClips)
        return;
    if (std::shared_ptr<engine::AudioClip> clip = yellClips->GetRandomClip())
        audioSource->PlayOneShot(clip);
}

// Accepts null, as does ClearAndHide, so callers can pass references that were not set.
void HumanFireManager::StopAndClear(ParticlesGroup* group) {
    if (!group)
        return;
    group->Stop();
    group->Clear();
}

void HumanFireManager::ClearAndHide(MeshEffect* effect) {
    if (!effect)
        return;
    effect->Clear();
    Show(effect, false);
}

}  // namespace game
