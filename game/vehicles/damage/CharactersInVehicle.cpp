/*
 * Throws the occupants out of a vehicle and kills them. The member forms look up the vehicle's hub
 * and pass it to the static forms, which do the work and accept a null hub by doing nothing. Kill
 * runs through both seats, first the listed occupant and then a character still parented to the
 * seat.
 */
#include "game/vehicles/damage/CharactersInVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {
namespace {

void KillCharacter(engine::Transform* character) {
    if (!character)
        return;
    // Health is looked for on the character's own object only; without one the character is put
    // out but not killed.
    if (Health* health = character->GetComponent<Health>())
        health->Kill(0);
}

// The first child of the seat that is a character.
engine::Transform* SeatedCharacter(engine::Transform* seat) {
    if (!seat)
        return nullptr;
    for (int i = 0; i < seat->childCount(); ++i) {
        engine::Transform* child = seat->GetChild(i);
        if (child->CompareTag(Tags::Player) || child->CompareTag(Tags::Enemy))
            return child;
    }
    return nullptr;
}

}  // namespace

void CharactersInVehicle::Start() {
    vehicleComponents = GetComponent<VehicleComponents>();
}

VehicleComponents* CharactersInVehicle::Hub() {
    // Looked up again when missing, because a component added at run time may be called before its
    // Start.
    if (!vehicleComponents)
        vehicleComponents = GetComponent<VehicleComponents>();
    return vehicleComponents.get();
}

void CharactersInVehicle::Kill() {
    Kill(Hub());
}
void CharactersInVehicle::KickOffDriver() {
    KickOffDriver(Hub());
}
void CharactersInVehicle::KickOffPassenger() {
    KickOffPassenger(Hub());
}

void CharactersInVehicle::KickOffDriver(VehicleComponents* vehicle) {
    if (!vehicle)
        return;
    // Kept before the kick-off, so the character can still be reached afterwards whatever the call
    // does to the hub's driver field.
    engine::Ref<engine::Transform> driver = vehicle->driver;
    vehicle->KickOffCurrentDriver(true, false);
    KillCharacter(driver);
}

void CharactersInVehicle::KickOffPassenger(VehicleComponents* vehicle) {
    if (!vehicle)
        return;
    engine::Ref<engine::Transform> passenger = vehicle->passenger;
    vehicle->KickOffPassenger(true);
    KillCharacter(passenger);
}

void CharactersInVehicle::Kill(VehicleComponents* vehicle) {
    if (!vehicle)
        return;
    KickOffDriver(vehicle);
    // Searched only after the listed driver was put out. The character found is entered as the
    // driver so that the same kick-off path handles him too.
    if (engine::Transform* seated = SeatedCharacter(vehicle->sitPoint.get())) {
        vehicle->driver = seated;
        KickOffDriver(vehicle);
    }
    KickOffPassenger(vehicle);
    if (vehicle->passengerSitPoint)
        if (engine::Transform* seated = SeatedCharacter(vehicle->passengerSitPoint.get())) {
            vehicle->passenger = seated;
            KickOffPassenger(vehicle);
        }
}

}  // namespace game
