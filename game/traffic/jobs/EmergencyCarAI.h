// EmergencyCarAI: what the police car's and the ambulance's AI share: their parts, the body they drive to,
// the periodic search, the forced stop near the body and the crew member sent out a few seconds later.
// Each kind says which bodies it looks for, how often and how near it stops.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/ai/monitors/DeathTarget.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class AIVehicleModesHandler;
class DeathEnemiesMonitor;
class SireneController;
class SkidBrake;
class TargettingVehicleController;
class VehicleComponents;
class VehicleModesHandler;

class EmergencyCarAI : public engine::MonoBehaviour {
public:
    static constexpr float SearchDistance = 50.0f;
    static constexpr float GetOutDelay = 3.0f;
    static constexpr float BrakeDuration = 5.0f;
    static constexpr float DriveToBodyLimit = 12.0f;

    const game::DeathTarget& DeathTarget() const { return deathTarget; }
    void SetDeathTarget(const game::DeathTarget& value) { deathTarget = value; }
    bool DriverIsGettingOut() const { return driverIsGettingOut; }

    void Awake() override;
    void Start() override;

    // Editor-set
    engine::Ref<SireneController> sirene;

protected:
    // The periodic search's answer: a body found is driven to. True when none was found while a drive to an
    // earlier one was under way: the caller then ends the drive its way.
    bool TakeSearchResult(const game::DeathTarget& found);
    // The stop decision: the body is within `stopDistance` (unless the car already waits to send its crew
    // out), or the drive there has run out of time.
    bool NearBody(float stopDistance) const;
    // The crew's wait after the stop has run out; the timer stops.
    bool GetOutDue();
    // Drives to the body: target mode, the 12-second limit, the siren on.
    void TargetBody();
    // Back to lane driving.
    void ReleaseTarget();
    void ForceStop();
    // Sends the seated driver out; false when nobody sits.
    bool SendDriverOut();
    float DistanceTo(const engine::Transform* target) const;
    void RunSirene();
    void StopSirene();
    bool InAIMode() const;
    // The start of each kind's frame: outside AI mode the siren stops and a crew member's getting out is
    // forgotten. Whether the kind's job runs this frame: in AI mode while no crew member is getting out.
    bool OnDuty();

    // Collaborators found at creation
    engine::Ref<VehicleComponents> vehicleComponents;
    engine::Ref<VehicleModesHandler> vehicleModesHandler;
    engine::Ref<AIVehicleModesHandler> aiVehicleModesHandler;
    engine::Ref<TargettingVehicleController> targettingVehicleController;
    engine::Ref<SkidBrake> skidBrake;
    engine::Ref<DeathEnemiesMonitor> deathEnemiesMonitor;

    // Runtime state
    game::DeathTarget deathTarget;
    DurationTimer getOutOffCarTimer;
    DurationTimer checkDeathsTimer;
    DurationTimer brakeTimer;
    bool targettingActivated = false;
    bool driverIsGettingOut = false;
};

}  // namespace game
