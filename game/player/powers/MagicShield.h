// MagicShield: the player's power owner. It makes and owns the three abilities (the lightning storm, the
// shield and the shock wave), pays their energy, and refuses every hit while the shield is up.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "game/core/health/IDamageBlocker.h"

namespace game {

class Ability;
class EnergyScript;
class PlayerAnimatorHandler;

class MagicShield : public engine::MonoBehaviour, public IDamageBlocker {
public:
    engine::Ref<engine::GameObject> attackAbilityPrefab;
    engine::Ref<engine::GameObject> defenseAbilityPrefab;
    engine::Ref<engine::GameObject> shockWaveAbilityPrefab;
    // Where the shock wave starts.
    engine::Ref<engine::Transform> hammerHead;

    void Awake() override;
    void Update() override;

    // The shield ability exists and runs; armor then lets no damage through.
    bool ShieldActivated() const;
    virtual bool DefenseRunning() { return ShieldActivated(); }
    // The shield is up (the inventory puts the gun away meanwhile).
    virtual bool Activated() { return ShieldActivated(); }
    bool IsDamageBlocked(float damage) override;
    // The lightning storm runs and holds the player still: movement, attack, kick, magic and fly input
    // are ignored.
    virtual bool IsMovementBlocked();
    // The running ability (the storm first) holds the player still; melee strikes then do not injure.
    virtual bool IsInjuryBlockRequest();
    // Starts the storm when enough energy is left and an enemy-layer collider is within its radius.
    virtual bool ActivateLightningStorm();
    // Starts the shock wave at the hammer head when enough energy is left.
    virtual void ActivateShockWave();
    // Animation event: the storm strikes.
    void OnStormAnimationReady();

    Ability* AttackAbility() const { return attackAbility.get(); }
    Ability* DefenseAbility() const { return defenseAbility.get(); }
    Ability* ShockWaveAbility() const { return shockWaveAbility.get(); }

    static void Describe(engine::TypeBuilder<MagicShield>& t);

private:
    Ability* Make(engine::GameObject* prefab);
    // The storm when it runs, else the shield when it runs.
    Ability* RunningAbility() const;
    float Energy() const;

    // Runtime state
    engine::Ref<Ability> attackAbility;
    engine::Ref<Ability> defenseAbility;
    engine::Ref<Ability> shockWaveAbility;
    engine::Ref<EnergyScript> energy;
    engine::Ref<engine::GameObject> player;
    engine::Ref<PlayerAnimatorHandler> animator;
    engine::LayerMask enemyLayerMask;
};

}  // namespace game
