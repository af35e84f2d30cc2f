// AITransitions: an NPC human's brain. Each frame it looks at the NPC's temperament, at what the aggression
// tracker remembers, at whether the scanner perceives the player, at the distance to its target and at its
// vehicles, and keeps exactly one behaviour module on: free walk, flee, burning, melee fight, shooting,
// police duty or rescue. The taxi-passenger and street-vehicle modules are switched on from outside; the
// brain only keeps or ends them. It also reacts to damage, drops loot when the NPC dies, bails the NPC out
// of a damaged vehicle, and puts everything back when the NPC is taken from its pool again.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/EnumCodec.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/ai/framework/ITargetManager.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/IResetable.h"

namespace engine {
class AudioSource;
class NavMeshAgent;
}  // namespace engine

namespace game {

class AbstractVehicleDriver;
class AdvancedFightController;
class AggressionTracker;
class AIScanner;
class AttackZone;
class AudioClipsScriptableObject;
class BikeDriver;
class BurningAIModule;
class CarDriver;
class CollectableArmorFactory;
class CollectableGunLoadFactory;
class CollectableMoneyFactory;
class CrimeManager;
class FightAIModule;
class FleeAIModule;
class FreeWalkAIModule;
class GameConfigScriptableObject;
class HealBoxFactory;
class Health;
class HumanFireManager;
class MissionManager;
class NavmeshWalker;
class PlayerAnimatorHandler;
class PoliceAIModule;
class RagdollHelper;
class RescuerAIModule;
class ShotAIModule;
class ShotController;
class StreetVehicleAIModule;
class TaxiStopperAIModule;

enum class AITemperament { Brave = 0, Fearful = 1, Policeman = 2 };
inline engine::EnumNames<AITemperament> DescribeEnum(AITemperament) {
    return {{AITemperament::Brave, "Brave"},
            {AITemperament::Fearful, "Fearful"},
            {AITemperament::Policeman, "Policeman"}};
}

class AITransitions : public AbstractAIScript, public IResetable, public ITargetManager {
public:
    // Aggression and shots count for this long.
    static constexpr float AggressionMemory = 30.0f;
    // Beyond it nobody flees or attacks.
    static constexpr float ReactionDistance = 90.0f;
    // An armed NPC opens fire at the player from farther than this...
    static constexpr float MinShotDistance = 10.0f;
    // ...and closes in with fists when the player comes nearer than this.
    static constexpr float FistsDistance = 5.0f;
    static constexpr float LootDropLifetime = 180.0f;

    AITransitions() = default;
    AITransitions(const AITransitions& other)
        : AbstractAIScript(other),
          temperament(other.temperament),
          yellClips(other.yellClips),
          civil(other.civil) {}

    // Editor-set
    AITemperament temperament = AITemperament::Brave;
    engine::Ref<AudioClipsScriptableObject> yellClips;
    // A civilian's temperament is rolled at every reset and no gun is rolled for him.
    bool civil = false;

    void ResetStates() override;
    // Switches the behaviour modules off: the taxi stopper only with includeTaxiStopper, the street-vehicle
    // module only with includeStreetVehicleModule and when no street driver runs.
    void DisableAllModules(bool includeStreetVehicleModule, bool includeTaxiStopper);
    // Whom the NPC is after: its last attacker while it lives, else the player.
    Health* GetTargetHealth();
    engine::GameObject* GetTarget() override;
    // Not supported.
    engine::GameObject* GetVisibleTargetInRange() override;
    bool IsShooter() const {
        return temperament == AITemperament::Brave || temperament == AITemperament::Policeman;
    }
    void TryHandleDogAttack(engine::GameObject* agressor);

    Health* LastAttacker() const { return lastAttacker.get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AITransitions>& t);

private:
    void SwitchTo(engine::Behaviour* module);
    void BackToFreeWalk(engine::Behaviour* module);
    bool AnyDriverRunning() const;
    bool Aggressed() const;
    bool ShotAt() const;
    bool Unarmed() const;
    bool Burning() const;
    int Stars() const;
    // Steps 7 and 8 of the frame: the vehicle and burning rules; true when the frame ends there.
    bool UpdateVehicle();
    bool UpdateBurning();
    void UpdateDuty(engine::Behaviour* duty, bool hasVehicle, bool validTarget);
    void DropLoot();

    void OnRagdolled(bool ragdolled);
    void OnStandUpDone();
    void BeforeVehicleControllerStart();
    void AfterVehicleControllerStop();
    void OnKickOutDriver();
    void OnDamage(float damage, int damageType, engine::GameObject* agressor);
    void OnDie();
    void OnLooseBicycle();

    // Collaborators found at creation
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<FreeWalkAIModule> freeWalkAIModule;
    engine::Ref<FleeAIModule> fleeAIModule;
    engine::Ref<FightAIModule> fightAIModule;
    engine::Ref<ShotAIModule> shotAIModule;
    engine::Ref<TaxiStopperAIModule> taxiStopperAIModule;
    engine::Ref<StreetVehicleAIModule> streetVehicleAIModule;
    engine::Ref<BurningAIModule> burningAIModule;
    engine::Ref<RescuerAIModule> rescuerAIModule;
    engine::Ref<PoliceAIModule> policeAIModule;
    engine::Ref<NavmeshWalker> walker;
    engine::Ref<AIScanner> scanner;
    engine::Ref<AggressionTracker> aggressionTracker;
    engine::Ref<CarDriver> carDriver;
    engine::Ref<BikeDriver> bikeDriver;
    engine::Ref<AbstractVehicleDriver> bicycleDriver;
    engine::Ref<AbstractVehicleDriver> gyroboardDriver;
    engine::Ref<AbstractVehicleDriver> skateboardDriver;
    engine::Ref<ShotController> shotController;
    engine::Ref<AdvancedFightController> advancedFightController;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<Health> health;
    engine::Ref<RagdollHelper> ragdollHelper;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<HumanFireManager> fireManager;
    engine::Ref<AttackZone> attackZone;
    engine::Ref<CollectableGunLoadFactory> collectableGunLoadFactory;
    engine::Ref<HealBoxFactory> healBoxFactory;
    engine::Ref<CollectableMoneyFactory> collectableMoneyFactory;
    engine::Ref<CollectableArmorFactory> collectableArmorFactory;
    engine::Ref<CrimeManager> crimeManager;
    engine::Ref<MissionManager> missionManager;
    engine::Ref<engine::GameObject> player;
    engine::Ref<GameConfigScriptableObject> gameConfig;

    // Runtime state
    engine::Ref<Health> lastAttacker;
    DurationTimer preventFleeTimer;
    DurationTimer preventShotTimer;
    // The damaged vehicle has been left once; set until no driver runs any more.
    bool bailedOut = false;
};

}  // namespace game
