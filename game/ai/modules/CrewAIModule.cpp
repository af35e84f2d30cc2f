/*
 * Drives a crew member between two goals: a body to attend and the vehicle he came with. A valid
 * deathTarget has priority; without one the module searches at intervals and meanwhile walks back
 * to the vehicle's handle and gets in. Derived classes supply the search, the approach speed and
 * the animator flag, and call SearchAndReturn for the shared part. The vehicle has to be set
 * before the module is enabled, or OnEnable does nothing.
 */
#include "game/ai/modules/CrewAIModule.h"

#include "engine/physics/Collider.h"
#include "game/ai/monitors/DeathEnemiesMonitor.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"

namespace game {

void CrewAIModule::Awake() {
    using CustomUnityExtensions::GetComponentSafe;
    // The body's components are looked up on the root, but the walker on this script's own object.
    engine::GameObject* root = ComponentsRoot();
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(root);
    carDriver = GetComponentSafe<CarDriver>(root);
    vehicleHandleSensor = GetComponentSafe<VehicleHandleSensor>(root);
    walker = GetComponentSafe<NavmeshWalker>(gameObject());
    deathEnemiesMonitor = ServiceLocator::Get<DeathEnemiesMonitor>();
}

// Unlike OnDisable, this also forgets the vehicle, so a new one must be assigned before the next
// enabling.
void CrewAIModule::ResetStates() {
    SetDutyFlag(false);
    deathTarget.Clear();
    myVehicle = nullptr;
    StopTimers();
}

void CrewAIModule::StopTimers() {
    openDoorsTimer.Stop();
    checkDeathsTimer.Stop();
}

engine::GameObject* CrewAIModule::Handle() const {
    return myVehicle && myVehicle->handleTrigger ? myVehicle->handleTrigger->gameObject() : nullptr;
}

void CrewAIModule::OnEnable() {
    if (!myVehicle)
        return;
    if (vehicleHandleSensor && Handle())
        vehicleHandleSensor->SetTargetHandle(Handle()->transform());
    // A target set before enabling is approached at the duty's own speed; one found later by
    // SearchAndReturn is approached at a run.
    if (deathTarget.IsValid() && walker)
        walker->FollowTransform(this, deathTarget.TargetTransform()->gameObject(), ApproachSpeed());
}

void CrewAIModule::OnDisable() {
    if (walker)
        walker->Stop();
    SetDutyFlag(false);
    // The target does not survive disabling, so one meant for the next duty has to be set after
    // this.
    deathTarget.Clear();
    StopTimers();
}

AbstractVehicleDriver* CrewAIModule::DriverFor(const VehicleComponents&) const {
    return carDriver.get();
}

void CrewAIModule::SearchAndReturn() {
    if (!walker)
        return;
    if (!deathTarget.IsValid()) {
        // The first search comes one full interval after the timer starts, not at once.
        if (!checkDeathsTimer.Running())
            checkDeathsTimer.Run(SearchInterval);
        if (checkDeathsTimer.Done()) {
            checkDeathsTimer.Run(SearchInterval);
            deathTarget = FindTarget();
            if (deathTarget.IsValid())
                walker->FollowTransform(this, deathTarget.TargetTransform()->gameObject(),
                                        NavmeshWalkerSpeed::Run);
        }
    }
    // While there is a body to attend, the return to the vehicle is held back.
    if (deathTarget.IsValid())
        return;
    engine::GameObject* handle = Handle();
    if (!handle)
        return;
    // The order is given only when the target differs, so the walk is not restarted on every call.
    if (walker->TargetTransform() != handle)
        walker->FollowTransform(this, handle, NavmeshWalkerSpeed::Walk);
    AbstractVehicleDriver* driver = DriverFor(*myVehicle);
    if (driver && driver->Runnable(true) && myVehicle->OpenableVelocity()) {
        if (openDoorsTimer.Done()) {
            walker->Stop();
            driver->Run(true, true, false);
            openDoorsTimer.Stop();
        } else {
            // Another command may have replaced the walk even though the target is still the
            // handle, so the command is checked as well.
            if (!walker->CompareCommand(this, NavmeshWalkerState::FollowTarget))
                walker->FollowTransform(this, handle, NavmeshWalkerSpeed::Walk);
            if (!openDoorsTimer.Running())
                openDoorsTimer.Run(OpenDoorsTime);
        }
    }
}

}  // namespace game
