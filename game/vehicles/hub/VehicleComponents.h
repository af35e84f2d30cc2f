// VehicleComponents: the hub on a drivable vehicle's root through which drivers, AI, weapons, cameras and
// quests find the vehicle's kind, its handles, doors and seats, who sits in it, and its per-kind parts.
// Every field but `driver`, `passenger` and the following-vehicle cache is set in the editor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/vehicles/hub/CameraViewSetting.h"
#include "game/vehicles/hub/VehicleType.h"
#include "game/vehicles/street/IFollowingVehicle.h"

namespace engine {
class Collider;
}

namespace game {

class AbstractVehicleDriver;
class AIBicycleController;
class AIGyroboardController;
class AirplaneManager;
class AmbulanceAI;
class CarSounds;
class DoorReservator;
class Health;
class HelicopterManager;
class MechManager;
class PlayerFiretruckControl;
class PlayerGarbageTruckControl;
class PoliceCarAI;
class SkateboardAnimatorHandler;
class StreetVehicleModesHelper;
class TankManager;
class VehicleModesHandler;
class VehicleStuckManager;

class VehicleComponents : public engine::MonoBehaviour {
public:
    // Below this speed (km/h) characters may open the doors.
    static constexpr float OpenableSpeedKmh = 4.0f;

    VehicleType type = VehicleType::Car;
    std::string displayName;
    // Trigger colliders tagged "HandleTrigger" that characters walk to: the driver's side, the other side
    // (a mirrored bicycle mount) and the passenger's side.
    engine::Ref<engine::Collider> handleTrigger;
    engine::Ref<engine::Collider> rightHandleTrigger;
    engine::Ref<engine::Collider> passengerHandleTrigger;
    // Doors the car driver swings about their local vertical axis.
    engine::Ref<engine::Transform> door;
    engine::Ref<engine::Transform> passengerDoor;
    // Seats; a seated character is their child.
    engine::Ref<engine::Transform> sitPoint;
    engine::Ref<engine::Transform> passengerSitPoint;
    // A collider that stands for the driver: fire and electricity touching it reach him.
    engine::Ref<engine::Collider> driverCollider;
    engine::Ref<DoorReservator> doorReservator;
    engine::Ref<DoorReservator> passengerDoorReservator;
    engine::Ref<VehicleModesHandler> vehicleModesHandler;
    engine::Ref<VehicleStuckManager> vehicleStuckManager;
    engine::Ref<Health> health;
    // Service-car parts.
    engine::Ref<AmbulanceAI> ambulanceAI;
    engine::Ref<PoliceCarAI> policeCarAI;
    engine::Ref<PlayerFiretruckControl> playerFiretruckControl;
    engine::Ref<PlayerGarbageTruckControl> playerGarbageTruckControl;
    engine::Ref<CarSounds> carSounds;
    // What the vehicle cameras follow.
    engine::Ref<engine::Transform> cameraTarget;
    // Per-kind managers.
    engine::Ref<HelicopterManager> helicopterManager;
    engine::Ref<TankManager> tankManager;
    engine::Ref<MechManager> mechManager;
    engine::Ref<AirplaneManager> airplaneManager;
    // Inverse-kinematics targets of a rider's hands and feet.
    engine::Ref<engine::Transform> leftHandle;
    engine::Ref<engine::Transform> rightHandle;
    engine::Ref<engine::Transform> leftPedal;
    engine::Ref<engine::Transform> rightPedal;
    // Street-vehicle parts.
    engine::Ref<AIBicycleController> aIBicycleController;
    engine::Ref<StreetVehicleModesHelper> streetVehicleModesHelper;
    engine::Ref<AIGyroboardController> aiGyroboardController;
    engine::Ref<SkateboardAnimatorHandler> skateboardAnimatorHandler;
    // The rider pose blend on bikes and bicycles.
    float sittingBlend = 0.0f;
    std::vector<std::shared_ptr<engine::AudioClip>> deathSoundClips;
    CameraViewSetting cameraViewSetting;

    // Runtime state: the characters seated now.
    engine::Ref<engine::Transform> driver;
    engine::Ref<engine::Transform> passenger;

    // Throws the driver out through its driver component of this vehicle's kind and returns that
    // component; none when nobody drives or the driver lacks the component (logged). `byCharacter` false
    // for a crash (see AbstractVehicleDriver::HandleKickOutOffVehicle).
    AbstractVehicleDriver* KickOffCurrentDriver(bool relocateCharacter, bool relocateForward,
                                                bool byCharacter = true);
    // Throws the passenger out through his car driver (never forward); none without a passenger.
    AbstractVehicleDriver* KickOffPassenger(bool relocateCharacter);
    // The vehicle's body moves slower than 4 km/h, so that doors may open.
    bool OpenableVelocity() const;
    // The driver's object when the collider stands for a seated driver, else none.
    engine::GameObject* GetPersonByCollider(const engine::Collider* collider) const;
    // The AI's follow switch of a bicycle, gyroboard or skateboard; none for other kinds. Cached once found.
    IFollowingVehicle* GetFollowingVehicle();

    static void Describe(engine::TypeBuilder<VehicleComponents>& t);

private:
    engine::Ref<IFollowingVehicle> followingVehicle;
};

}  // namespace game
