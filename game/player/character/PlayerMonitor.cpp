/*
 * Answers questions about the player by asking the driver components found on the same object in
 * Awake. Seat and vehicle queries go through the five drivers, while the fire and garbage truck
 * queries start from the car driver's vehicle alone. The truck questions share GarbageTruck(),
 * which yields null as soon as one link is missing, so their answer is then false. Nothing is
 * cached between calls apart from the driver references.
 */
#include "game/player/character/PlayerMonitor.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/traffic/garbage/PlayerGarbageTruckControl.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

// Until this has run the driver references are empty, so the vehicle queries answer false or null.
void PlayerMonitor::Awake() {
    engine::GameObject* o = gameObject();
    carDriver = GetComponentSafe<CarDriver>(o);
    bikeDriver = GetComponentSafe<BikeDriver>(o);
    bicycleDriver = GetComponentSafe<BicycleDriver>(o);
    gyroboardDriver = GetComponentSafe<GyroboardDriver>(o);
    skateboardDriver = GetComponentSafe<SkateboardDriver>(o);
    sensor.Initialize();
}

float PlayerMonitor::GetDistance(const engine::Vector3& positionFrom) const {
    // Straight-line distance with height included: from (0,0,0) to a player at (3,0,4) it is 5.
    return engine::Vector3::Distance(positionFrom, transform()->position());
}

bool PlayerMonitor::SittingInVehicle() const {
    if (!carDriver)
        return false;
    // The list type is spelled out because the five references have different types and must be
    // converted to the common base pointer.
    for (AbstractVehicleDriver* driver : std::initializer_list<AbstractVehicleDriver*>{
             carDriver, bikeDriver, bicycleDriver, gyroboardDriver, skateboardDriver})
        if (driver && driver->SittingInVehicle())
            return true;
    return false;
}

VehicleComponents* PlayerMonitor::GetVehicle() const {
    // Asks for a vehicle, not for a seat, and does not depend on the car driver being there. With
    // no car driver but a bike driver that has a vehicle, this returns that vehicle while
    // SittingInVehicle() is false. The list order decides when several drivers have one.
    for (AbstractVehicleDriver* driver : std::initializer_list<AbstractVehicleDriver*>{
             carDriver, bikeDriver, bicycleDriver, gyroboardDriver, skateboardDriver})
        if (driver)
            if (VehicleComponents* vehicle = driver->Vehicle())
                return vehicle;
    return nullptr;
}

PlayerGarbageTruckControl* PlayerMonitor::GarbageTruck() const {
    const VehicleComponents* vehicle = carDriver ? carDriver->Vehicle() : nullptr;
    return vehicle ? vehicle->playerGarbageTruckControl.get() : nullptr;
}

bool PlayerMonitor::UsingFiretruck() const {
    const VehicleComponents* vehicle = carDriver ? carDriver->Vehicle() : nullptr;
    // A vehicle counts as a fire truck when its fire truck control is set.
    return vehicle && vehicle->playerFiretruckControl;
}

bool PlayerMonitor::UsingGarbageTruck() const {
    // The seat test covers the five drivers, while the truck comes from the car driver.
    return SittingInVehicle() && GarbageTruck();
}

bool PlayerMonitor::canCollectContainer() const {
    const PlayerGarbageTruckControl* truck = GarbageTruck();
    return truck && truck->CanLift();
}

bool PlayerMonitor::canPitchforkUp() const {
    const PlayerGarbageTruckControl* truck = GarbageTruck();
    return truck && truck->CanPitchforkUp();
}

bool PlayerMonitor::canPitchforkDown() const {
    const PlayerGarbageTruckControl* truck = GarbageTruck();
    return truck && truck->CanPitchforkDown();
}

bool PlayerMonitor::canStartDump() const {
    const PlayerGarbageTruckControl* truck = GarbageTruck();
    return truck && truck->CanDumpStart();
}

bool PlayerMonitor::canEndDump() const {
    const PlayerGarbageTruckControl* truck = GarbageTruck();
    return truck && truck->CanDumpEnd();
}

}  // namespace game
