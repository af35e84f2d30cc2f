/*
 * Holds the component lookups and the door handling that vehicle deformation classes share.
 * Initialize has to run first, since the other methods use the components it finds.
 */
#include "game/vehicles/damage/VehicleDeformationBase.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/health/Health.h"
#include "game/vehicles/damage/CharactersInVehicle.h"
#include "game/vehicles/hub/DoorReservator.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void VehicleDeformationBase::Describe(engine::TypeBuilder<VehicleDeformationBase>& t) {
    t.Method("LockTheDoor", &VehicleDeformationBase::LockTheDoor);
}

void VehicleDeformationBase::Initialize() {
    vehicleComponents = GetComponent<VehicleComponents>();
    health = GetComponent<Health>();
    // This one is added, not looked up, so each further call of Initialize would add another.
    charactersInVehicle = gameObject()->AddComponent<CharactersInVehicle>();
}

void VehicleDeformationBase::DestroyDoors() {
    if (!vehicleComponents)
        return;
    for (engine::Collider* handle :
         {vehicleComponents->handleTrigger.get(), vehicleComponents->passengerHandleTrigger.get()})
        if (handle)
            engine::Object::Destroy(handle->gameObject());
}

// Reserves the door for an empty child object made for the purpose; without a reservator the
// object is still created but reserves nothing.
void VehicleDeformationBase::LockTheDoor() {
    engine::GameObject* lock = engine::GameObject::Create("doorLock");
    lock->transform()->SetParent(transform(), false);
    if (vehicleComponents && vehicleComponents->doorReservator)
        vehicleComponents->doorReservator->Reserve(lock->transform());
}

}  // namespace game
