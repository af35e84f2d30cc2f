/*
 * Moves a passenger through one taxi job, with the state read from the car driver and the mission
 * rather than stored. Each Update first checks that taxi and player are still there, then tries to
 * seat him, then handles the ride, and otherwise walks him to the door or halts him. Clearing the
 * taxi ends the job here, since Update does nothing without a car body.
 */
#include "game/ai/modules/TaxiStopperAIModule.h"

#include "engine/physics/Rigidbody.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/traffic/jobs/TaxiSpot.h"
#include "game/traffic/jobs/TaxiSpots.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"

namespace game {

void TaxiStopperAIModule::Awake() {
    using CustomUnityExtensions::GetComponentSafe;
    walker = GetComponentSafe<NavmeshWalker>(gameObject());
    carDriver = GetComponentSafe<CarDriver>(ComponentsRoot());
    vehicleHandleSensor = GetComponentSafe<VehicleHandleSensor>(ComponentsRoot());
    player = ServiceLocator::GetGameObject(Tags::Player);
    missionManager = ServiceLocator::Get<MissionManager>();
}

engine::Vector3 TaxiStopperAIModule::TargetSpotPosition() const {
    if (taxiSpots && taxiSpots->TargetSpot())
        return taxiSpots->TargetSpot()->transform()->position();
    return waitingSpot;
}

void TaxiStopperAIModule::ResetStates() {
    ClearTaxi();
}

void TaxiStopperAIModule::ClearTaxi() {
    targetHandle = nullptr;
    carRigidbody = nullptr;
}

// targetHandle must be set before the module is enabled, because the sensor receives it only here.
// His position at this moment is the fallback for a missing target spot.
void TaxiStopperAIModule::OnEnable() {
    if (vehicleHandleSensor)
        vehicleHandleSensor->SetTargetHandle(targetHandle.get());
    waitingSpot = ComponentsRoot()->transform()->position();
}

// Switching the module off in mid-ride also takes him out of the car.
void TaxiStopperAIModule::OnDisable() {
    if (carDriver && carDriver->Running())
        carDriver->Stop();
    if (walker)
        walker->Stop();
}

bool TaxiStopperAIModule::TaxiStoppedNear(const engine::Vector3& point) const {
    return engine::Vector3::Distance(carRigidbody->position(), point) < StopDistance &&
           carRigidbody->velocity().magnitude() * 3.6f < StopSpeedKmh;
}

void TaxiStopperAIModule::Update() {
    if (!carRigidbody || !carDriver || !walker)
        return;
    // Looked up at the first ride: the pools' people are made before the spots when the scene loads.
    if (!taxiSpots)
        taxiSpots = ServiceLocator::Get<TaxiSpots>(false);
    // The distance is from player to taxi, not to the passenger: beyond 30 metres the taxi counts
    // as abandoned, even in mid-ride.
    if (!player || engine::Vector3::Distance(player->transform()->position(), carRigidbody->position()) >
                       PlayerLeaveDistance) {
        if (carDriver->Running())
            carDriver->Stop();
        ClearTaxi();
        return;
    }
    const bool current = missionManager && missionManager->CompareMission(missionKey);
    // Boarding comes before the mission check, so a ride begun for a mission that is no longer
    // current is ended by the next branch on a later Update.
    if (carDriver->Runnable(true)) {
        carDriver->Run(false, true, true);
        return;
    }
    if (carDriver->Running()) {
        if (!current) {
            carDriver->Stop();
            // Being near the target spot is not enough: it must be the destination, or he could
            // get out again where he was picked up.
            ClearTaxi();
        } else if (taxiSpots && taxiSpots->TargetIsDestination() &&
                   engine::Vector3::Distance(ComponentsRoot()->transform()->position(),
                                             TargetSpotPosition()) < StopDistance &&
                   carRigidbody->velocity().magnitude() * 3.6f < StopSpeedKmh) {
            // At the destination: out, and the job is done.
            carDriver->Stop();
            if (missionManager)
                missionManager->FinishMission(missionKey, true);
        }
        return;
    }
    if (!current) {
        ClearTaxi();
    } else if (TaxiStoppedNear(TargetSpotPosition()) && targetHandle) {
        // An existing follow command is left to run; if the taxi pulls away or speeds up, the
        // branch below halts him.
        if (!walker->CompareCommand(this, NavmeshWalkerState::FollowTarget))
            walker->FollowTransform(this, targetHandle->gameObject(), NavmeshWalkerSpeed::Walk);
    } else {
        walker->Stop();
    }
}

}  // namespace game
