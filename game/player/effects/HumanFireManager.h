// HumanFireManager: heat, fire, acid and electricity on a human (the player and NPCs). Heat builds up under
// a flame and ignites the person at 1; burning (by fire or acid) lasts 11 seconds after the last ignition
// with a damage tick every 2 seconds and yells; lightning shows an electric effect for 2 seconds. A person
// without the electric parts ignores electricity.
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/IResetable.h"
#include "game/core/settings/AudioClipsScriptableObject.h"

namespace game {

class ClothesManager;
class Health;
class MeshEffect;
class ParticlesGroup;

class HumanFireManager : public engine::MonoBehaviour, public IResetable {
public:
    static constexpr float YellDelay = 1.5f;
    static constexpr float HeatDamage = 2.0f;
    static constexpr float PlayerHeatDamage = 1.0f;
    static constexpr float HitDamage = 25.0f;
    static constexpr float PlayerHitDamage = 12.5f;

    engine::Ref<AudioClipsScriptableObject> yellClips;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<MeshEffect> rendererUpdater;
    engine::Ref<ParticlesGroup> particlesGroup;
    engine::Ref<MeshEffect> acidRendererUpdater;
    engine::Ref<ParticlesGroup> acidParticlesGroup;
    engine::Ref<MeshEffect> electricRendererUpdater;
    engine::Ref<ParticlesGroup> electricParticlesGroup;
    engine::Ref<engine::GameObject> mesh;
    engine::Ref<engine::GameObject> mesh2;
    engine::Ref<ClothesManager> clothesManager;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsBurning() const { return stopTimer.InProgress(); }
    bool IsBurningByAcid() const { return IsBurning() && typeIsAcid; }
    bool IsElectrified() const { return electricityTimer.InProgress(); }
    bool HasElectricEffects() const { return electricRendererUpdater && electricParticlesGroup; }

    // Adds heat (igniting at 1) and takes amount x 2 burn damage (x 1 for the player).
    void Heat(float amount, engine::GameObject* agressor);
    // Sets the person on fire, or on acid, for 11 seconds from now; a burning person only gets the longer
    // burn and the new kind.
    void StartFire(engine::GameObject* agressor, bool acidType);
    void StartElectricity(engine::GameObject* agressor, float damage);
    void StopElectricity();
    void StopFire();
    void ResetStates() override;

    static void Describe(engine::TypeBuilder<HumanFireManager>& t);

private:
    void SwapPlayerMesh();
    engine::GameObject* EffectMesh() const;
    void PlayYell();
    static void StopAndClear(ParticlesGroup* group);
    static void ClearAndHide(MeshEffect* effect);

    // Runtime state
    engine::Ref<Health> health;
    DurationTimer stopTimer;
    DurationTimer hitTimer;
    DurationTimer yellDelayTimer;
    DurationTimer electricityTimer;
    engine::Ref<engine::GameObject> agressor;
    bool isPlayer = false;
    float heat = 0.0f;
    bool typeIsAcid = false;
};

}  // namespace game
