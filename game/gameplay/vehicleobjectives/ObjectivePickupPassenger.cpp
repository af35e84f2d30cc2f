#include "game/gameplay/vehicleobjectives/ObjectivePickupPassenger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/health/Health.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"
#include "game/gameplay/quests/ObjectiveData.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"

namespace game {

void ObjectivePickupPassenger::Describe(engine::TypeBuilder<ObjectivePickupPassenger>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "passengerType", &ObjectivePickupPassenger::passengerType);
    engine::Field(t, "passengerPosition", &ObjectivePickupPassenger::passengerPosition);
    engine::Field(t, "runToVehicle", &ObjectivePickupPassenger::runToVehicle);
    engine::Field(t, "stopDistance", &ObjectivePickupPassenger::stopDistance);
}

void ObjectivePickupPassenger::OnInitialized() {
    humanSpawner = ServiceLocator::Get<HumanSpawner>();
}

void ObjectivePickupPassenger::OnActivated() {
    engine::Transform* at = passengerPosition ? passengerPosition.get() : transform();
    Resetor* person =
        humanSpawner ? humanSpawner->Spawn(passengerType, at->position(), false, true) : nullptr;
    if (!person) {
        engine::Debug::LogErrorFormat("Objective '{0}': no passenger could be spawned.", name());
        Fail();
        return;
    }
    person->transform()->SetRotation(at->rotation());
    passengerDriver = person->GetComponent<CarDriver>();
    passengerWalker = person->GetComponentInChildren<NavmeshWalker>(true);
    passengerDestroyer = person->GetComponent<DestroyGameObject>();
    if (passengerDestroyer)
        passengerDestroyer->SetEnabled(false);
    PlayerMonitor* monitor = Player() ? Player()->PlayerMonitor() : nullptr;
    VehicleComponents* vehicle = monitor ? monitor->GetVehicle() : nullptr;
    if (auto* sensor = person->GetComponentInChildren<VehicleHandleSensor>(true); sensor && vehicle)
        sensor->SetTargetHandle(vehicle->passengerHandleTrigger ? vehicle->passengerHandleTrigger->transform()
                                                                : nullptr);
    if (Data())
        Data()->SetNPC(person->GetComponent<Health>());
    if (passengerDriver)
        passengerDriver->SetEnabled(true);
}

VehicleComponents* ObjectivePickupPassenger::PickupVehicle() const {
    engine::Transform* player = Player() ? Player()->Transform() : nullptr;
    PlayerMonitor* monitor = Player() ? Player()->PlayerMonitor() : nullptr;
    if (!player || !monitor ||
        engine::Vector3::Distance(player->position(), ObjectPosition()) >= stopDistance)
        return nullptr;
    VehicleComponents* vehicle = monitor->GetVehicle();
    if (!vehicle || vehicle->driver.get() != player || !vehicle->OpenableVelocity())
        return nullptr;
    return vehicle;
}

void ObjectivePickupPassenger::OnUpdate(float) {
    if (Data() && (Data()->IsNPCKilled || Data()->IsVehicleKilled)) {
        Fail();
        return;
    }
    if (!passengerDriver)
        return;
    VehicleComponents* vehicle = PickupVehicle();
    if (!vehicle) {
        if (passengerWalker)
            passengerWalker->Stop();
        return;
    }
    if (vehicle->passenger.get() == passengerDriver->transform() && passengerDriver->Running()) {
        Finish();
        return;
    }
    if (passengerDriver->Runnable(true)) {
        passengerDriver->RunPassenger(true);
        return;
    }
    engine::GameObject* handle =
        vehicle->passengerHandleTrigger ? vehicle->passengerHandleTrigger->gameObject() : nullptr;
    if (passengerWalker && handle &&
        !(passengerWalker->CompareCommand(this, NavmeshWalkerState::FollowTarget) &&
          passengerWalker->TargetTransform() == handle))
        passengerWalker->FollowTransform(
            this, handle, runToVehicle ? NavmeshWalkerSpeed::RunFast : NavmeshWalkerSpeed::Walk);
}

void ObjectivePickupPassenger::OnDeactivated() {
    if (passengerDestroyer)
        passengerDestroyer->SetEnabled(true);
}

void ObjectivePickupPassenger::OnReset() {
    passengerDriver = nullptr;
    passengerWalker = nullptr;
    passengerDestroyer = nullptr;
}

}  // namespace game
