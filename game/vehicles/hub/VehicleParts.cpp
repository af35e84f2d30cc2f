/*
 * Finds a vehicle's parts by one shared rule and gives null for a null vehicle.
 */
#include "game/vehicles/hub/VehicleParts.h"

#include "engine/core/GameObject.h"
#include "game/core/health/Health.h"
#include "game/traffic/car/CarSounds.h"
#include "game/traffic/car/VehicleModesHandler.h"

namespace game {
namespace {

// A component found by lookup is not stored in the field, so an empty field costs a lookup on each
// call.
template <typename T>
T* FieldOrOwn(const VehicleComponents* vehicle, const engine::Ref<T>& field) {
    if (!vehicle)
        return nullptr;
    return field ? field.get() : vehicle->GetComponent<T>();
}

}  // namespace

// The check has to come before the call, because the argument already reads a member of the
// vehicle.
VehicleModesHandler* VehicleParts::ModesHandler(const VehicleComponents* vehicle) {
    return vehicle ? FieldOrOwn(vehicle, vehicle->vehicleModesHandler) : nullptr;
}

Health* VehicleParts::HealthOf(const VehicleComponents* vehicle) {
    return vehicle ? FieldOrOwn(vehicle, vehicle->health) : nullptr;
}

CarSounds* VehicleParts::SoundsOf(const VehicleComponents* vehicle) {
    return vehicle ? FieldOrOwn(vehicle, vehicle->carSounds) : nullptr;
}

}  // namespace game
