// CrewAIModule: what the police and rescuer modules share: the body they attend, the vehicle the crew
// member came with, the search for a body every 3 seconds within 30 metres, and the walk back to the
// vehicle's driver handle and the entry once the vehicle is slow and 0.8 s have passed at the handle.
#pragma once

#include "engine/core/GameObject.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/ai/monitors/DeathTarget.h"
#include "game/ai/npc/NavmeshWalkerTypes.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/IResetable.h"

namespace game {

class AbstractVehicleDriver;
class CarDriver;
class DeathEnemiesMonitor;
class NavmeshWalker;
class PlayerAnimatorHandler;
class VehicleComponents;
class VehicleHandleSensor;

class CrewAIModule : public AbstractAIScript, public IResetable {
public:
    static constexpr float SearchInterval = 3.0f;
    static constexpr float SearchDistance = 30.0f;
    static constexpr float OpenDoorsTime = 0.8f;

    // The vehicle the crew member came with; set by the traffic spawner.
    engine::Ref<VehicleComponents> myVehicle;

    const game::DeathTarget& DeathTarget() const { return deathTarget; }
    void SetDeathTarget(const game::DeathTarget& value) { deathTarget = value; }

    void ResetStates() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The duty's animator flag (Investigate or Rescue).
    virtual void SetDutyFlag(bool value) = 0;
    virtual game::DeathTarget FindTarget() = 0;
    // The driver that gets the crew member back in.
    virtual AbstractVehicleDriver* DriverFor(const VehicleComponents& vehicle) const;
    virtual NavmeshWalkerSpeed ApproachSpeed() const = 0;
    virtual void StopTimers();

    // Steps shared by both duties after their own: the search, then the return to the vehicle.
    void SearchAndReturn();

    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<CarDriver> carDriver;
    engine::Ref<VehicleHandleSensor> vehicleHandleSensor;
    engine::Ref<NavmeshWalker> walker;
    engine::Ref<DeathEnemiesMonitor> deathEnemiesMonitor;
    game::DeathTarget deathTarget;
    DurationTimer openDoorsTimer;
    DurationTimer checkDeathsTimer;

private:
    engine::GameObject* Handle() const;
};

}  // namespace game
