/*
 * Binds the hub's editor-set fields to data and acts on the characters seated in the vehicle. To
 * throw someone out, it goes from the seat's transform to the character's object, finds a driver
 * component there and lets that component carry out the exit; the seat fields are not cleared
 * here. The type field decides which driver component is sought and which AI controller is handed
 * out, so it has to agree with the parts fitted to the vehicle.
 */
#include "game/vehicles/hub/VehicleComponents.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/traffic/car/CarSounds.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/driving/VehicleStuckManager.h"
#include "game/traffic/garbage/PlayerGarbageTruckControl.h"
#include "game/traffic/jobs/AmbulanceAI.h"
#include "game/traffic/jobs/PlayerFiretruckControl.h"
#include "game/traffic/jobs/PoliceCarAI.h"
#include "game/vehicles/aircraft/AirplaneManager.h"
#include "game/vehicles/aircraft/HelicopterManager.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/HelicopterDriver.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/drivers/TankDriver.h"
#include "game/vehicles/hub/DoorReservator.h"
#include "game/vehicles/mech/MechManager.h"
#include "game/vehicles/skateboard/SkateboardAnimatorHandler.h"
#include "game/vehicles/street/AIBicycleController.h"
#include "game/vehicles/street/AIGyroboardController.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"
#include "game/vehicles/tank/TankManager.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

// The seated characters and the following-vehicle cache are left out because they are runtime
// state. The quoted names are the keys used in data, so changing one cuts the field off from data
// already written with the old key.
void VehicleComponents::Describe(engine::TypeBuilder<VehicleComponents>& t) {
    using Self = VehicleComponents;
    engine::Field(t, "type", &Self::type);
    engine::Field(t, "displayName", &Self::displayName);
    engine::Field(t, "handleTrigger", &Self::handleTrigger);
    engine::Field(t, "rightHandleTrigger", &Self::rightHandleTrigger);
    engine::Field(t, "passengerHandleTrigger", &Self::passengerHandleTrigger);
    engine::Field(t, "door", &Self::door);
    engine::Field(t, "passengerDoor", &Self::passengerDoor);
    engine::Field(t, "sitPoint", &Self::sitPoint);
    engine::Field(t, "passengerSitPoint", &Self::passengerSitPoint);
    engine::Field(t, "driverCollider", &Self::driverCollider);
    engine::Field(t, "doorReservator", &Self::doorReservator);
    engine::Field(t, "passengerDoorReservator", &Self::passengerDoorReservator);
    engine::Field(t, "vehicleModesHandler", &Self::vehicleModesHandler);
    engine::Field(t, "vehicleStuckManager", &Self::vehicleStuckManager);
    engine::Field(t, "health", &Self::health);
    engine::Field(t, "ambulanceAI", &Self::ambulanceAI);
    engine::Field(t, "policeCarAI", &Self::policeCarAI);
    engine::Field(t, "playerFiretruckControl", &Self::playerFiretruckControl);
    engine::Field(t, "playerGarbageTruckControl", &Self::playerGarbageTruckControl);
    engine::Field(t, "carSounds", &Self::carSounds);
    engine::Field(t, "cameraTarget", &Self::cameraTarget);
    engine::Field(t, "helicopterManager", &Self::helicopterManager);
    engine::Field(t, "tankManager", &Self::tankManager);
    engine::Field(t, "mechManager", &Self::mechManager);
    engine::Field(t, "airplaneManager", &Self::airplaneManager);
    engine::Field(t, "leftHandle", &Self::leftHandle);
    engine::Field(t, "rightHandle", &Self::rightHandle);
    engine::Field(t, "leftPedal", &Self::leftPedal);
    engine::Field(t, "rightPedal", &Self::rightPedal);
    engine::Field(t, "aIBicycleController", &Self::aIBicycleController);
    engine::Field(t, "streetVehicleModesHelper", &Self::streetVehicleModesHelper);
    engine::Field(t, "aiGyroboardController", &Self::aiGyroboardController);
    engine::Field(t, "skateboardAnimatorHandler", &Self::skateboardAnimatorHandler);
    engine::Field(t, "sittingBlend", &Self::sittingBlend);
    engine::Field(t, "deathSoundClips", &Self::deathSoundClips);
    engine::Field(t, "cameraViewSetting", &Self::cameraViewSetting);
}

AbstractVehicleDriver* VehicleComponents::KickOffCurrentDriver(bool relocateCharacter, bool relocateForward,
                                                               bool byCharacter) {
    if (!driver)
        return nullptr;
    engine::GameObject* o = driver->gameObject();
    AbstractVehicleDriver* found = nullptr;
    // The component is sought on the character, not on the vehicle. For example, a character
    // seated in a Bicycle that carries only a CarDriver yields null, and no exit takes place.
    switch (type) {
        case VehicleType::Car:
            found = GetComponentSafe<CarDriver>(o);
            break;
        case VehicleType::Bike:
            found = GetComponentSafe<BikeDriver>(o);
            break;
        case VehicleType::Helicopter:
            found = GetComponentSafe<HelicopterDriver>(o);
            break;
        case VehicleType::Bicycle:
            found = GetComponentSafe<BicycleDriver>(o);
            break;
        case VehicleType::Gyroboard:
            found = GetComponentSafe<GyroboardDriver>(o);
            break;
        case VehicleType::Skateboard:
            found = GetComponentSafe<SkateboardDriver>(o);
            break;
        case VehicleType::Mech:
            found = GetComponentSafe<MechDriver>(o);
            break;
        case VehicleType::Airplane:
            found = GetComponentSafe<AirplaneDriver>(o);
            break;
        // Every kind without a case above is treated as a tank, so a new VehicleType with its own
        // driver class needs its own case, or its driver will be looked up as a TankDriver.
        default:
            found = GetComponentSafe<TankDriver>(o);
            break;
    }
    if (found)
        found->HandleKickOutOffVehicle(relocateCharacter, relocateForward, byCharacter);
    // Returned after the exit has been handled, so the caller receives the component of a
    // character already told to leave.
    return found;
}

AbstractVehicleDriver* VehicleComponents::KickOffPassenger(bool relocateCharacter) {
    if (!passenger)
        return nullptr;
    // The vehicle's type plays no part here: a passenger is thrown out through a CarDriver
    // whatever the vehicle is, and one without that component stays seated and gives null.
    CarDriver* found = GetComponentSafe<CarDriver>(passenger->gameObject());
    if (found)
        found->HandleKickOutOffVehicle(relocateCharacter, false);
    return found;
}

bool VehicleComponents::OpenableVelocity() const {
    const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    const float speed = body ? body->velocity().magnitude() : 0.0f;
    // The factor 3.6 turns metres per second into km/h: 1 m/s gives 3.6 and passes, 1.2 m/s gives
    // 4.32 and fails. The speed is the length of the whole velocity, so sliding or falling counts
    // too. A vehicle without a rigidbody counts as standing still.
    return speed * 3.6f < OpenableSpeedKmh;
}

engine::GameObject* VehicleComponents::GetPersonByCollider(const engine::Collider* collider) const {
    // A null collider is turned away first, since it would otherwise equal an unset driverCollider
    // and report a hit on the driver.
    if (!collider || collider != driverCollider.get() || !driver)
        return nullptr;
    return driver->gameObject();
}

IFollowingVehicle* VehicleComponents::GetFollowingVehicle() {
    // Once a controller is cached, a later change of type or of the controller fields has no
    // effect while that controller exists. An empty result is not remembered, so a controller
    // assigned afterwards is still found on the next call.
    if (followingVehicle)
        return followingVehicle.get();
    switch (type) {
        case VehicleType::Bicycle:
            followingVehicle = aIBicycleController.get();
            break;
        // Skateboards have no controller field of their own and share the gyroboard one.
        case VehicleType::Gyroboard:
        case VehicleType::Skateboard:
            followingVehicle = aiGyroboardController.get();
            break;
        default:
            break;
    }
    return followingVehicle.get();
}

}  // namespace game
