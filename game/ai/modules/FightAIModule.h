// FightAIModule: runs to the player and fights him hand to hand with the NPC's melee fighter, in bursts
// separated by pauses whose lengths depend on the NPC's fight level; a player sitting in or on a vehicle
// is pulled out by the NPC's own driver of that kind once the vehicle is slow enough.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/EnumCodec.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/DurationTimer.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class AbstractVehicleDriver;
class AdvancedFightController;
class AttackZone;
class HitHandler;
class NavmeshWalker;
class RagdollHelper;
class VehicleHandleSensor;

enum class FightAILevel { Lame = 0, Gangster = 1 };
inline engine::EnumNames<FightAILevel> DescribeEnum(FightAILevel) {
    return {{FightAILevel::Lame, "Lame"}, {FightAILevel::Gangster, "Gangster"}};
}

class FightAIModule : public AbstractAIScript {
public:
    static constexpr float TurnSpeed = 300.0f;  // degrees per second
    // The NPC waits next to a fallen player this near.
    static constexpr float FallenPlayerDistance = 2.0f;

    FightAIModule() = default;
    FightAIModule(const FightAIModule& other) : AbstractAIScript(other), fightAILevel(other.fightAILevel) {}

    // Editor-set
    FightAILevel fightAILevel = FightAILevel::Lame;

    bool InPause() const { return pauseTimer.Running(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<FightAIModule>& t);

private:
    void OnStartCombo();
    void StartBurst();
    void StartPause();
    // Pulls the player out of his vehicle; false when he sits in none.
    bool PullOut();
    void FightOnFoot();

    // Collaborators found at creation
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<AdvancedFightController> advancedFightController;
    engine::Ref<HitHandler> hitHandler;
    engine::Ref<AbstractVehicleDriver> drivers[5];
    engine::Ref<AttackZone> attackZone;
    engine::Ref<VehicleHandleSensor> vehicleHandleSensor;
    engine::Ref<NavmeshWalker> walker;
    engine::Ref<engine::GameObject> player;
    engine::Ref<AbstractVehicleDriver> playerDrivers[5];
    engine::Ref<RagdollHelper> playerRagdollHelper;
    engine::Ref<AdvancedFightController> playerFightController;
    engine::Ref<HitHandler> playerHitHandler;

    // Runtime state
    DurationTimer openDoorsTimer;
    DurationTimer pauseTimer;
    DurationTimer nonPauseTimer;
    float pausedFrom = 0.6f, pausedTo = 0.9f;
    float nonPausedFrom = 0.3f, nonPausedTo = 1.3f;
};

}  // namespace game
