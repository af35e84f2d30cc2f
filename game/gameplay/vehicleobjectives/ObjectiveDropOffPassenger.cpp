#include "game/gameplay/vehicleobjectives/ObjectiveDropOffPassenger.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/ai/npc/FreeWalkAIModule.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/services/ServiceLocator.h"
#include "game/gameplay/quests/ObjectiveData.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void ObjectiveDropOffPassenger::Describe(engine::TypeBuilder<ObjectiveDropOffPassenger>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "minDistance", &ObjectiveDropOffPassenger::minDistance);
    engine::Field(t, "passengerGoTo", &ObjectiveDropOffPassenger::passengerGoTo);
    engine::Field(t, "runToPosition", &ObjectiveDropOffPassenger::runToPosition);
    engine::Field(t, "despawnPassenger", &ObjectiveDropOffPassenger::despawnPassenger);
}

void ObjectiveDropOffPassenger::OnInitialized() {
    spawner = ServiceLocator::Get<HumanSpawner>();
}

void ObjectiveDropOffPassenger::OnActivated() {
    PlayerMonitor* monitor = Player() ? Player()->PlayerMonitor() : nullptr;
    VehicleComponents* vehicle = monitor ? monitor->GetVehicle() : nullptr;
    if (!vehicle || !vehicle->driver || !vehicle->passenger)
        return;
    passenger = vehicle->passenger->GetComponent<CarDriver>();
    if (passenger && passengerGoTo) {
        walker = passenger->GetComponentInChildren<NavmeshWalker>(true);
        if (walker)
            freeWalk = walker->GetComponent<FreeWalkAIModule>();
    }
}

void ObjectiveDropOffPassenger::OnUpdate(float) {
    if (Data() && (Data()->IsNPCKilled || Data()->IsVehicleKilled)) {
        Fail();
        return;
    }
    switch (state) {
        case DropOffState::Waiting: {
            PlayerMonitor* monitor = Player() ? Player()->PlayerMonitor() : nullptr;
            VehicleComponents* vehicle = monitor ? monitor->GetVehicle() : nullptr;
            if (!passenger || !vehicle || !vehicle->driver || !vehicle->OpenableVelocity() ||
                engine::Vector3::Distance(vehicle->transform()->position(), ObjectPosition()) > minDistance)
                return;
            passenger->Stop();
            state = passengerGoTo ? DropOffState::Moving : DropOffState::Finished;
            return;
        }
        case DropOffState::Moving:
            if (!walker) {
                state = DropOffState::Finished;
                return;
            }
            if (!(walker->CompareCommand(this, NavmeshWalkerState::FollowTarget) &&
                  walker->TargetTransform() == passengerGoTo->gameObject())) {
                if (freeWalk)
                    freeWalk->SetEnabled(false);
                walker->FollowTransform(
                    this, passengerGoTo->gameObject(),
                    runToPosition ? NavmeshWalkerSpeed::RunFast : NavmeshWalkerSpeed::Walk);
            }
            if (engine::Vector3::Distance(walker->ComponentsRoot()->transform()->position(),
                                          passengerGoTo->position()) <= ArriveDistance)
                state = DropOffState::Finished;
            return;
        case DropOffState::Finished:
            Finish();
            return;
    }
}

void ObjectiveDropOffPassenger::OnReset() {
    state = DropOffState::Waiting;
    walker = nullptr;
    freeWalk = nullptr;
}

void ObjectiveDropOffPassenger::OnDeactivated() {
    if (freeWalk)
        freeWalk->SetEnabled(true);
    freeWalk = nullptr;
    if (despawnPassenger && passenger && spawner)
        spawner->Despawn(passenger->gameObject());
    passenger = nullptr;
    walker = nullptr;
}

}  // namespace game
