/*
 * Connects the reports of three AI components to the car's driving mode. A stuck report or an
 * immobile obstacle leads to target driving, and a report of being close to the route leads back
 * to lane following. The class holds no state of its own about the recovery: the mode in
 * AIVehicleModesHandler tells whether one is under way.
 */
#include "game/traffic/driving/AIVehicleController.h"

#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/driving/CurveVehicleController.h"
#include "game/traffic/driving/TargettingVehicleController.h"
#include "game/traffic/driving/VehicleStuckManager.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/traffic/roads/VehiclesManager.h"

namespace game {

void AIVehicleController::Awake() {
    using CustomUnityExtensions::GetComponentSafe;
    aiModesHandler = GetComponentSafe<AIVehicleModesHandler>(gameObject());
    curveController = GetComponentSafe<CurveVehicleController>(gameObject());
    targettingController = GetComponentSafe<TargettingVehicleController>(gameObject());
    seeker = GetComponentSafe<RoadSeeker>(gameObject());
    stuckManager = GetComponentSafe<VehicleStuckManager>(gameObject());
    vehiclesManager = ServiceLocator::Get<VehiclesManager>();
    // Each collaborator is checked on its own, so a car that lacks one still gets the reports of
    // the others.
    if (curveController)
        curveController->OnStuck.Add(this, &AIVehicleController::OnStuck);
    if (targettingController)
        targettingController->OnCloseToRoute.Add(this, &AIVehicleController::OnCloseToRoute);
    if (stuckManager)
        stuckManager->OnImobileObstacle.Add(this, &AIVehicleController::OnImobileObstacle);
    if (vehiclesManager && seeker)
        vehiclesManager->Register(seeker.get());
}

// Mirrors Awake: each handler added there is removed, and the seeker leaves the registry, so that
// neither keeps pointing at a destroyed car.
void AIVehicleController::OnDestroy() {
    if (curveController)
        curveController->OnStuck.Remove(this, &AIVehicleController::OnStuck);
    if (targettingController)
        targettingController->OnCloseToRoute.Remove(this, &AIVehicleController::OnCloseToRoute);
    if (stuckManager)
        stuckManager->OnImobileObstacle.Remove(this, &AIVehicleController::OnImobileObstacle);
    if (vehiclesManager && seeker)
        vehiclesManager->Unregister(seeker.get());
}

void AIVehicleController::OnImobileObstacle() {
    // Only a car in Common mode starts a recovery. A further report during target driving
    // therefore does not move the target away while the car is still heading for it.
    if (!aiModesHandler || !seeker || !targettingController || aiModesHandler->mode != AIVehicleMode::Common)
        return;
    TrafficRoute* lane = nullptr;
    RoadSegment* segment = nullptr;
    const engine::Vector3 point = seeker->GetForwardPosition(RecoveryDistance, lane, segment);
    // The target is handed over before the mode changes, so the target driver already has its
    // point, lane and segment when it is switched on.
    targettingController->SetTarget(point, TargetMode::RoadPoint, lane, segment);
    aiModesHandler->SetMode(AIVehicleMode::Target);
}

void AIVehicleController::OnCloseToRoute() {
    if (aiModesHandler)
        aiModesHandler->SetMode(AIVehicleMode::Common);
}

}  // namespace game
