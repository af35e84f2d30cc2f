/*
 * Copies the ability templates under the player in Awake, then polls the copies every frame.
 * Update reports to the animator, stops powers on low energy, reads the shield key and charges the
 * drain, in that order; the storm and the shock wave are started by calls from outside. No running
 * flag is kept here: each query asks the abilities themselves. A template may be missing, so
 * ability pointers are tested before use.
 */
#include "game/player/powers/MagicShield.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Physics.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/input/InputUtils.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/powers/Ability.h"
#include "game/player/powers/LightningStormAbility.h"

namespace game {

namespace {
// Below this the shield and the storm drop by themselves.
constexpr float MinRunningEnergy = 0.05f;
}  // namespace

void MagicShield::Describe(engine::TypeBuilder<MagicShield>& t) {
    engine::Field(t, "attackAbilityPrefab", &MagicShield::attackAbilityPrefab);
    engine::Field(t, "defenseAbilityPrefab", &MagicShield::defenseAbilityPrefab);
    engine::Field(t, "shockWaveAbilityPrefab", &MagicShield::shockWaveAbilityPrefab);
    engine::Field(t, "hammerHead", &MagicShield::hammerHead);
}

void MagicShield::Awake() {
    // The character's own energy; a scene service only for an owner without one.
    energy = GetComponent<EnergyScript>();
    if (!energy)
        energy = ServiceLocator::Get<EnergyScript>();
    // The shield sits on the player itself; while the player is being made the tag lookup may not see it yet.
    player = CompareTag(Tags::Player) ? gameObject() : ServiceLocator::GetGameObject(Tags::Player);
    if (player)
        animator = player->GetComponent<PlayerAnimatorHandler>();
    enemyLayerMask = engine::LayerMask::GetMask({"Enemy"});
    attackAbility = Make(attackAbilityPrefab.get());
    defenseAbility = Make(defenseAbilityPrefab.get());
    shockWaveAbility = Make(shockWaveAbilityPrefab.get());
}

// Gives null when the template or the player is missing, and that power then stays unavailable.
// Awake has to find the player before it calls this, as the copy is parented to it.
Ability* MagicShield::Make(engine::GameObject* prefab) {
    if (!prefab || !player)
        return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab, player->transform());
    auto* ability = copy->GetComponent<Ability>();
    if (!ability) {
        engine::Debug::LogError("MagicShield on '" + gameObject()->name() + "': the template '" +
                                prefab->name() + "' has no Ability.");
        return nullptr;
    }
    ability->Initialize(player.get());
    return ability;
}

// With no energy source this reads 0, so Update keeps stopping the shield and the storm.
float MagicShield::Energy() const {
    return energy ? energy->GetCurrentEnergy() : 0.0f;
}

// The shock wave is left out, so it neither sets the animator parameter nor costs energy per frame
// in Update. When both others run, only the storm's drain is charged.
Ability* MagicShield::RunningAbility() const {
    if (attackAbility && attackAbility->IsRunning())
        return attackAbility.get();
    if (defenseAbility && defenseAbility->IsRunning())
        return defenseAbility.get();
    return nullptr;
}

bool MagicShield::ShieldActivated() const {
    return defenseAbility && defenseAbility->IsRunning();
}

bool MagicShield::IsDamageBlocked(float) {
    return ShieldActivated();
}

bool MagicShield::IsMovementBlocked() {
    return attackAbility && attackAbility->IsRunning() && !attackAbility->CanMove;
}

// Counts the shield too, unlike IsMovementBlocked, but a running storm hides it: a storm with
// CanMove set gives false even if the shield's CanMove is off.
bool MagicShield::IsInjuryBlockRequest() {
    Ability* running = RunningAbility();
    return running && !running->CanMove;
}

// True means the storm was started by this call. The state and energy tests come first and spare
// the physics query; no energy is taken here, since Update charges it while the storm runs.
bool MagicShield::ActivateLightningStorm() {
    if (!attackAbility || attackAbility->IsRunning() || Energy() < attackAbility->MinEnergyRequired ||
        !player)
        return false;
    const engine::Vector3 at = player->transform()->position();
    if (engine::Physics::OverlapSphere(at, attackAbility->Radius, static_cast<int>(enemyLayerMask.value))
            .empty())
        return false;
    attackAbility->Activate(at);
    return true;
}

// Needs no enemy in range, unlike the storm. A call while a wave still runs is ignored, and
// without a hammerHead the wave starts at this object's own position.
void MagicShield::ActivateShockWave() {
    if (!shockWaveAbility || shockWaveAbility->IsRunning() || Energy() < shockWaveAbility->MinEnergyRequired)
        return;
    const engine::Vector3 at = hammerHead ? hammerHead->position() : transform()->position();
    shockWaveAbility->Activate(at);
}

void MagicShield::OnStormAnimationReady() {
    // The cast gives null for a missing ability and for one of another type, so the event is then
    // ignored.
    if (auto* storm = dynamic_cast<LightningStormAbility*>(attackAbility.get()))
        storm->ActivateEffect();
}

void MagicShield::Update() {
    Ability* running = RunningAbility();
    // Sent before the key is read, so a shield raised in this frame reaches the animator in the
    // next one; 0 stands for no running ability.
    if (animator)
        animator->SetMagicShield(running ? running->AnimParam() : 0);

    if (Energy() < MinRunningEnergy) {
        if (defenseAbility)
            defenseAbility->Deactivate();
        if (attackAbility)
            attackAbility->Deactivate();
    }

    // Lowering the shield has no energy condition; raising it needs MinEnergyRequired.
    if (InputUtils::MagicShield.IsDown() && defenseAbility) {
        if (defenseAbility->IsRunning())
            defenseAbility->Deactivate();
        else if (Energy() >= defenseAbility->MinEnergyRequired)
            defenseAbility->Activate(transform()->position());
    }

    // Looked up again because the steps above may have started or stopped an ability. EnergyDrain
    // is per second: 10 over a frame of 0.02 s takes 0.2.
    running = RunningAbility();
    if (running && energy)
        energy->ConsumeEnergy(running->EnergyDrain * engine::Time::deltaTime());
}

}  // namespace game
