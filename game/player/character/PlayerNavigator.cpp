/*
 * Runs one walk at a time towards a target transform. NavigateTo switches the walking components
 * on and starts two timers, Update watches for handle contact or timeout, and Interrupt puts the
 * components back. OnReachTargetHandle is raised from Update alone, so a walk ended by an outside
 * Interrupt reports nothing.
 */
#include "game/player/character/PlayerNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"
#include "game/vehicles/hub/VehicleSensor.h"

namespace game {

using CustomUnityExtensions::GetComponentInChildrenSafe;
using CustomUnityExtensions::GetComponentSafe;

void PlayerNavigator::Awake() {
    engine::GameObject* o = gameObject();
    agent = GetComponentSafe<engine::NavMeshAgent>(o);
    obstacle = GetComponentSafe<engine::NavMeshObstacle>(o);
    walker = GetComponentInChildrenSafe<NavmeshWalker>(o, true);
    vehicleHandleSensor = GetComponentSafe<VehicleHandleSensor>(o);
    vehicleSensor = GetComponentInChildrenSafe<VehicleSensor>(o, true);
}

void PlayerNavigator::NavigateToVehicle() {
    if (!vehicleSensor || !vehicleSensor->Triggered())
        return;
    VehicleComponents* vehicle = vehicleSensor->Components();
    engine::Collider* handle = vehicle ? vehicle->handleTrigger.get() : nullptr;
    if (!handle)
        return;
    NavigateTo(handle->transform());
    // Update measures arrival by this sensor's target, so it has to be the handle being walked to.
    // NavigateTo called directly leaves the sensor's target as it was.
    if (vehicleHandleSensor)
        vehicleHandleSensor->SetTargetHandle(handle->transform());
}

void PlayerNavigator::NavigateTo(engine::Transform* newTarget) {
    navigating = true;
    target = newTarget;
    if (walker) {
        walker->FollowTransform(this, newTarget ? newTarget->gameObject() : nullptr,
                                NavmeshWalkerSpeed::RunFast, -1.0f);
        walker->SetEnabled(true);
    }
    if (agent)
        agent->SetEnabled(true);
    // Agent and obstacle trade places for the walk; Interrupt reverses this, so a change to one
    // method needs its mirror in the other.
    if (obstacle)
        obstacle->SetEnabled(false);
    SetEnabled(true);
    // A call during a walk takes the new target and runs both timers anew.
    preventInterruptTimer.Run(PreventInterruptTime);
    interruptTimer.Run(Timeout);
}

void PlayerNavigator::Interrupt(bool force) {
    // Without a walk nothing may be touched, or the agent and obstacle states would be changed for
    // no reason.
    if (!navigating)
        return;
    // An unforced call 0.3 s into the walk is ignored, while one at 0.6 s ends it.
    if (!force && preventInterruptTimer.InProgress())
        return;
    interruptTimer.Stop();
    navigating = false;
    target = nullptr;
    if (walker)
        walker->SetEnabled(false);
    if (agent)
        agent->SetEnabled(false);
    if (obstacle)
        obstacle->SetEnabled(true);
    SetEnabled(false);
}

void PlayerNavigator::Update() {
    const bool touching = vehicleHandleSensor && vehicleHandleSensor->TargetTriggered();
    // The walk goes on while time is left and there is no contact. Contact at 5 s ends it at once;
    // a target lost at 5 s keeps it waiting until the 20 s are over.
    if (interruptTimer.InProgress() && (!target || !touching))
        return;
    // Forced, because contact can come within the first 0.5 s. Ending the walk before the event
    // lets a subscriber see Navigating() as false and start a new walk that is not cancelled here.
    Interrupt(true);
    OnReachTargetHandle.Raise();
}

}  // namespace game
