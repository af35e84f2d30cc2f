// AbstractVehicleDriver: the base of the drivers that seat a humanoid character in a vehicle, one component
// per vehicle kind on every character that can use it. It drives the phases of getting in (walking to the
// handle with the door reserved, pulling out a seated driver), sitting, getting out and being thrown out,
// and hands the vehicle's controls to the player or the AI. Animation drives the phases: the driver sets
// the kind's use-vehicle parameter and "ThrowOutDriver", the controller plays the get-in, sitting and
// get-out states, and the concrete drivers poll those states each frame (their own Update). The throw-out
// clips call OnThrowOutDriver by name.
//
// From the start of an entry the character is parented to the seat, kinematic, with its collider, motor
// and navigation obstacle off; the approach moves it in world space in a straight line.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/animation/AnimatorEventBugFix.h"
#include "game/core/services/Event.h"
#include "game/core/services/IResetable.h"
#include "game/vehicles/hub/VehicleType.h"

namespace engine {
class Animator;
class Collider;
class NavMeshObstacle;
}  // namespace engine

namespace game {

class AnimatorState;
class CameraManager;
class CharacterControl;
class DoorReservator;
class PanelsManager;
class PlayerAnimatorHandler;
class RagdollHelper;
class RigidbodyHelper;
class ShotController;
class VehicleComponents;
class VehicleHandleSensor;
class hideDistance;

class AbstractVehicleDriver : public engine::MonoBehaviour, public IResetable {
public:
    // Approach speeds toward a handle or a seat (per second of frame time).
    static constexpr float MoveSpeed = 3.0f;
    static constexpr float TurnSpeed = 250.0f;
    // The name a vehicle bears once a driver took it over; some trigger effects test it.
    static constexpr const char* TakenName = "stolen";

    AbstractVehicleDriver();
    // A copy keeps the editor switch and finds its own parts when it is created.
    AbstractVehicleDriver(const AbstractVehicleDriver& other);

    // Raised when an entry begins (after its checks, before the character moves).
    Event<> BeforeRun;
    // Raised at the end of a successful start of entering a vehicle.
    Event<> AfterRun;
    // Raised when the character has left its vehicle and stands on foot again.
    Event<> AfterStop;
    // Raised after this character's throw-out animation has thrown the previous driver out.
    Event<> OnKickOutDriver;
    // Raised when another character has thrown this one out of its vehicle (not when a crash threw it off).
    Event<> OnKickedOutOffVehicle;

    // Editor-set: true on the player's drivers.
    bool isPlayer = false;

    void ResetStates() override;
    virtual VehicleType GetVehicleType() const = 0;
    // The seated state, and the state of pulling the previous driver out (none without an animator).
    virtual AnimatorState* GetSittingState() = 0;
    virtual AnimatorState* GetThrowOutDriverState() = 0;
    virtual bool GetUseVehicleParameter() const = 0;
    virtual void SetUseVehicleParameter(bool useVehicle) = 0;
    // Re-arms the animation-event guards for a new entry.
    virtual void ClearBeforeRun();
    virtual void OnHandleKickOutOffVehicle(bool relocateCharacter, bool relocateForward);
    virtual void OnResetStates() {}
    // An entry could start now: contact with a handle (the target handle with useTargetTrigger) of a vehicle
    // of this kind, not running, and on the ground.
    virtual bool Runnable(bool useTargetTrigger);
    // From the moment an entry starts until the character has left.
    virtual bool Running() { return running; }
    // Starts leaving (or cancels an approach); nothing when neither approaching nor seated nor throwing out.
    virtual void Stop();
    virtual bool SittingIn();
    void Awake() override;
    // Seats the character (vehicled) or restores it on foot.
    virtual void SetVehicled(bool vehicled, VehicleComponents* vehicleComponents1, bool fixRotation);

    // Starts entering the vehicle whose handle the character touches (the target handle with
    // useTargetTrigger); nothing unless Runnable, the vehicle is of this kind and the door is free.
    virtual void Run(bool onlyThrowOutDriver, bool useTargetTrigger, bool isPassenger);
    // Seats the character at once, with no walk, door or throw-out (the spawners).
    void RunDirectlySitting(VehicleComponents* vehicle);
    bool SittingInVehicle() { return running && SittingIn(); }
    // The vehicle this character last entered (kept after leaving).
    VehicleComponents* Vehicle() const { return vehicleComponents.get(); }
    VehicleType DriverType() const { return GetVehicleType(); }
    // Throws this character out of its vehicle at once, from any phase, and ragdolls it; `byCharacter`
    // false for a crash, which nobody is to blame for as a theft.
    virtual void HandleKickOutOffVehicle(bool relocateCharacter, bool relocateForward,
                                         bool byCharacter = true);
    // Animation event of the throw-out clips: throws the seated driver out (once per entry).
    void OnThrowOutDriver();
    // An NPC whose vehicle lost more than a tenth of its health since he got in; never the player.
    bool ReceivedEnoughDamage();
    void TryInvokeAfterStop() { AfterStop.Raise(); }

    bool IsPassenger() const { return isPassenger; }
    bool OnlyThrowOutDriver() const { return onlyThrowOutDriver; }
    bool MovingTowardVehicleHandle() const { return moveTowardVehicleHandle; }

    static void Describe(engine::TypeBuilder<AbstractVehicleDriver>& t);

protected:
    // The handle, door, door reservation and seat of the character's side of the remembered vehicle.
    engine::Collider* SideHandle() const;
    engine::Transform* SideDoor() const;
    DoorReservator* SideDoorReservator() const;
    engine::Transform* SideSeat() const;
    // Moves the character toward the target's pose at the approach speeds; true once it is there.
    bool MoveTowards(const engine::Transform* target, float deltaTime);
    // The state runs now (false without it) and how far it has played.
    static bool StateRunning(AnimatorState* state);
    float NormalizedTime() const;
    // Takes the vehicle over on the first seated frame while nobody controls it; true when it did.
    bool TakeOverVehicle();
    // The driver seated at the wheel or the handlebars takes the vehicle over (above); when he did, the
    // player gets the vehicle camera and the Vehicle panel, the vehicle bears the taken name and its door
    // reservation is freed. True when he took it over.
    bool TakeTheWheel();
    // The player's camera and on-foot panel.
    void ShowPlayerView();
    // The camera manager and the panel switcher of the player's scene, once they are there.
    void FindPlayerServices();

    // Collaborators found at creation
    engine::Ref<ShotController> shotController;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<engine::Animator> animator;
    engine::Ref<RigidbodyHelper> rigidbodyHelper;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    engine::Ref<CharacterControl> characterControl;
    engine::Ref<RagdollHelper> ragdollHelper;
    engine::Ref<VehicleHandleSensor> vehicleHandleSensor;
    engine::Ref<hideDistance> characterHider;
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<PanelsManager> panelsManager;

    // Runtime state
    engine::Ref<VehicleComponents> vehicleComponents;
    bool running = false;
    bool moveTowardVehicleHandle = false;
    bool onlyThrowOutDriver = false;
    bool isPassenger = false;
    float initialVehicleHealth = 0.0f;
    AnimatorEventBugFix eventBugFix;

private:
    static bool IsDrivenMode(const VehicleComponents* vehicle);
};

}  // namespace game
