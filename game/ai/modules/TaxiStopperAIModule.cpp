#include "game/ai/modules/TaxiStopperAIModule.h"

#include "engine/physics/Rigidbody.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/missions/MissionManager.h"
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

void TaxiStopperAIModule::ResetStates() {
    ClearTaxi();
}

void TaxiStopperAIModule::ClearTaxi() {
    targetHandle = nullptr;
    carRigidbody = nullptr;
}

void TaxiStopperAIModule::OnEnable() {
    if (vehicleHandleSensor)
        vehicleHandleSensor->SetTargetHandle(targetHandle.get());
    waitingSpot = ComponentsRoot()->transform()->position();
}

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
    if (!player || engine::Vector3::Distance(player->transform()->position(), carRigidbody->position()) >
                       PlayerLeaveDistance) {
        if (carDriver->Running())
            carDriver->Stop();
        ClearTaxi();
        return;
    }
    const bool current = missionManager && missionManager->CompareMission(missionKey);
    if (carDriver->Runnable(true)) {
        carDriver->Run(false, true, true);
        return;
    }
    if (carDriver->Running()) {
        if (!current) {
            carDriver->Stop();
            ClearTaxi();
        }
        return;
    }
    if (!current) {
        ClearTaxi();
    } else if (TaxiStoppedNear(waitingSpot) && targetHandle) {
        if (!walker->CompareCommand(this, NavmeshWalkerState::FollowTarget))
            walker->FollowTransform(this, targetHandle->gameObject(), NavmeshWalkerSpeed::Walk);
    } else {
        walker->Stop();
    }
}

}  // namespace game
