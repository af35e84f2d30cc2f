/*
 * Takes a character into a vehicle, keeps it seated and lets it out again. Run enters by a sensed
 * handle and RunDirectlySitting goes straight to the seat; both end in SetVehicled, which parents
 * the character to the seat and switches its own physics off. TakeOverVehicle and TakeTheWheel
 * then record it as the driver and set the vehicle's mode. Stop merely requests an exit by
 * clearing the use-vehicle parameter, while HandleKickOutOffVehicle and ResetStates detach at once
 * through SetVehicled(false). Driver, passenger and door reservations live on the vehicle's hub
 * and are shared with other characters.
 */
#include "game/vehicles/drivers/AbstractVehicleDriver.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "game/core/animation/AnimatorState.h"
#include "game/core/health/Health.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/quality/hideDistance.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/RigidbodyHelper.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/weapons/ShotController.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/garbage/GarbageCapacity.h"
#include "game/traffic/garbage/PlayerGarbageTruckControl.h"
#include "game/vehicles/hub/DoorReservator.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"
#include "game/vehicles/hub/VehicleParts.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The hub on the root object of a handle.
VehicleComponents* VehicleOfHandle(const engine::Collider* handle) {
    // The hub must sit on the topmost ancestor, so a vehicle parented under another object is not
    // found through its handle.
    return handle ? handle->transform()->root()->gameObject()->GetComponent<VehicleComponents>() : nullptr;
}

// For these kinds Run reads the mode from the hub's street helper instead of the modes handler.
bool IsStreetVehicle(VehicleType type) {
    return type == VehicleType::Bicycle || type == VehicleType::Gyroboard || type == VehicleType::Skateboard;
}

}  // namespace

// The guard has one slot, index 0, used by OnThrowOutDriver.
AbstractVehicleDriver::AbstractVehicleDriver() : eventBugFix(1) {}

AbstractVehicleDriver::AbstractVehicleDriver(const AbstractVehicleDriver& other)
    : engine::MonoBehaviour(other), isPlayer(other.isPlayer), eventBugFix(1) {}

void AbstractVehicleDriver::Describe(engine::TypeBuilder<AbstractVehicleDriver>& t) {
    engine::Field(t, "isPlayer", &AbstractVehicleDriver::isPlayer);
    t.Method("OnThrowOutDriver", &AbstractVehicleDriver::OnThrowOutDriver);
}

// A part may be absent on some characters, so the methods below test the reference before they use
// it.
void AbstractVehicleDriver::Awake() {
    engine::GameObject* o = gameObject();
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(o);
    animator = GetComponentSafe<engine::Animator>(o);
    rigidbodyHelper = GetComponentSafe<RigidbodyHelper>(o);
    _collider = GetComponentSafe<engine::Collider>(o);
    characterControl = GetComponentSafe<CharacterControl>(o);
    ragdollHelper = GetComponentSafe<RagdollHelper>(o);
    vehicleHandleSensor = GetComponentSafe<VehicleHandleSensor>(o);
    shotController = o->GetComponent<ShotController>();
    obstacle = o->GetComponent<engine::NavMeshObstacle>();
    characterHider = o->GetComponent<hideDistance>();
}

void AbstractVehicleDriver::FindPlayerServices() {
    // Quietly, and only when needed: a scene may have no camera or HUD, and a lookup before they are made
    // would keep the miss for every other caller until the next scene load.
    if (!isPlayer)
        return;
    if (!cameraManager)
        cameraManager = ServiceLocator::Get<CameraManager>(false);
    if (!panelsManager)
        panelsManager = ServiceLocator::Get<PanelsManager>(false);
}

// Both ways in call this, which lets OnThrowOutDriver act once more for the new entry.
void AbstractVehicleDriver::ClearBeforeRun() {
    eventBugFix.Clear();
}

// Called last in a kick-out, when the character is already detached and ragdolled; the base has
// nothing to add.
void AbstractVehicleDriver::OnHandleKickOutOffVehicle(bool, bool) {}

// A vehicle without a modes handler counts as not driven, so TakeOverVehicle accepts it.
bool AbstractVehicleDriver::IsDrivenMode(const VehicleComponents* vehicle) {
    const VehicleModesHandler* modes = VehicleParts::ModesHandler(vehicle);
    return modes && (modes->mode == VehicleMode::Player || modes->mode == VehicleMode::AI);
}

bool AbstractVehicleDriver::Runnable(bool useTargetTrigger) {
    if (!vehicleHandleSensor)
        return false;
    const bool contact =
        useTargetTrigger ? vehicleHandleSensor->TargetTriggered() : vehicleHandleSensor->Triggered();
    // The kind is always read from the plainly latched handle.
    if (const VehicleComponents* sensed = VehicleOfHandle(vehicleHandleSensor->GetTrigger()))
        if (sensed->type != GetVehicleType())
            return false;
    return !running && contact && characterControl && characterControl->Grounded();
}

void AbstractVehicleDriver::Run(bool onlyThrowOutDriver_, bool useTargetTrigger, bool isPassenger_) {
    if (!Runnable(useTargetTrigger) || !vehicleHandleSensor)
        return;
    engine::Collider* handle =
        useTargetTrigger ? vehicleHandleSensor->GetTargetTrigger() : vehicleHandleSensor->GetTrigger();
    VehicleComponents* vehicle = VehicleOfHandle(handle);
    if (!vehicle)
        return;
    DoorReservator* door =
        isPassenger_ ? vehicle->passengerDoorReservator.get() : vehicle->doorReservator.get();
    // The kind is tested again because the target handle may belong to a different vehicle than
    // the latched one. A reserved door refuses the entry, whoever holds it.
    if (vehicle->type != GetVehicleType() || (door && door->Reserved()))
        return;

    // Up to here nothing has changed, so a refused run leaves no trace. Both flags are set before
    // BeforeRun, where listeners can read them, and isPassenger must be right before SetVehicled
    // picks the seat.
    onlyThrowOutDriver = onlyThrowOutDriver_;
    isPassenger = isPassenger_;
    BeforeRun.Raise();
    ClearBeforeRun();
    // Any handle other than the driver's one plays the entry mirrored.
    if (animatorHandler)
        animatorHandler->SetMirrorGetInVehicle(handle != vehicle->handleTrigger.get());
    if (door)
        door->Reserve(transform());
    // Marks the approach, during which Stop can still call the entry off.
    moveTowardVehicleHandle = true;
    if (animatorHandler) {
        if (IsStreetVehicle(vehicle->type)) {
            const StreetVehicleModesHelper* street = vehicle->streetVehicleModesHelper.get();
            animatorHandler->SetThrowOutDriver(street && (street->Mode() == StreetVehicleMode::Player ||
                                                          street->Mode() == StreetVehicleMode::AI));
        } else if (!isPassenger) {
            animatorHandler->SetThrowOutDriver(IsDrivenMode(vehicle));
        }
    }
    SetVehicled(true, vehicle, true);
    AfterRun.Raise();
}

void AbstractVehicleDriver::RunDirectlySitting(VehicleComponents* vehicle) {
    if (!vehicle)
        return;
    BeforeRun.Raise();
    ClearBeforeRun();
    isPassenger = false;
    SetUseVehicleParameter(true);
    // The character is placed first because SetVehicled parents it with its world position kept;
    // in the other order it would hang off the seat at its old distance.
    if (engine::Transform* seat = vehicle->sitPoint.get())
        transform()->SetPositionAndRotation(seat->position(), seat->rotation());
    if (AnimatorState* sitting = GetSittingState())
        sitting->RunPrompt();
    SetVehicled(true, vehicle, true);
    // Names the driver without touching the vehicle's mode or reserving a door.
    vehicle->driver = transform();
}

// The vehicle argument matters on entry and fixRotation on leaving. vehicleComponents is kept
// after leaving, because the steps below and the Side methods still read it.
void AbstractVehicleDriver::SetVehicled(bool vehicled, VehicleComponents* vehicleComponents1,
                                        bool fixRotation) {
    const bool wasRunning = running;
    if (vehicled) {
        running = true;
        if (vehicleComponents1) {
            engine::Transform* seat = isPassenger ? vehicleComponents1->passengerSitPoint.get()
                                                  : vehicleComponents1->sitPoint.get();
            if (seat)
                transform()->SetParent(seat, true);
            // The starting point for ReceivedEnoughDamage, which does not apply to the player.
            if (!isPlayer)
                if (Health* health = VehicleParts::HealthOf(vehicleComponents1))
                    initialVehicleHealth = health->GetCurrentHealth();
        }
        vehicleComponents = vehicleComponents1;
    } else {
        running = false;
        // Only an entry parents the character; one that never entered keeps its place (a pool's holder).
        if (wasRunning)
            transform()->SetParent(nullptr, true);
        SetUseVehicleParameter(false);
        moveTowardVehicleHandle = false;
        if (VehicleComponents* vehicle = vehicleComponents.get()) {
            if (DoorReservator* door = SideDoorReservator())
                door->ReleaseReservation(transform());
            // The vehicle is emptied only if this character is still its driver; someone who has
            // taken the seat since keeps both the seat and the mode.
            if (vehicle->driver.get() == transform()) {
                vehicle->driver = nullptr;
                if (VehicleModesHandler* modes = VehicleParts::ModesHandler(vehicle))
                    modes->SetMode(VehicleMode::Empty);
                if (StreetVehicleModesHelper* street = vehicle->streetVehicleModesHelper.get())
                    street->SetEmptyStanding();
            } else if (vehicle->passenger.get() == transform()) {
                vehicle->passenger = nullptr;
            }
        }
        // Keeps the heading and drops the tilt taken over from the vehicle: angles of (20, 90, 35)
        // become (0, 90, 0).
        if (fixRotation)
            transform()->SetRotation(Quaternion::Euler(0.0f, transform()->eulerAngles().y, 0.0f));
    }

    // Relies on the vehicle reference surviving the exit, or carving would stay on after the
    // player has left.
    if (isPlayer)
        if (VehicleComponents* vehicle = vehicleComponents.get())
            if (auto* vehicleObstacle = vehicle->GetComponent<engine::NavMeshObstacle>())
                vehicleObstacle->carving = vehicled;

    // Seated, the character must not collide with the vehicle or walk by itself, so its body,
    // collider, control and obstacle switch together and come back together.
    if (rigidbodyHelper)
        rigidbodyHelper->SetKinematic(vehicled, this);
    if (_collider)
        _collider->SetEnabled(!vehicled);
    if (characterControl)
        characterControl->SetEnabled(!vehicled);
    if (obstacle)
        obstacle->SetEnabled(!vehicled);

    // Raised after the character's parts are restored, and also when it was not in a vehicle, as
    // ResetStates may call this at any time. Listeners must cope with a stop that had no run.
    if (!vehicled)
        AfterStop.Raise();
    if (isPlayer)
        ServiceLocator::SendMessage(
            vehicled ? MessageID::Player::VehicleEnter : MessageID::Player::VehicleLeave, this);
}

bool AbstractVehicleDriver::SittingIn() {
    return StateRunning(GetSittingState());
}

// Works in three phases: walking to the handle, throwing the driver out, and sitting. It does not
// detach the character.
void AbstractVehicleDriver::Stop() {
    const bool sitting = StateRunning(GetSittingState());
    if (!moveTowardVehicleHandle && !sitting && !StateRunning(GetThrowOutDriverState()))
        return;
    if (sitting) {
        // A cleared parameter means the exit has already been requested, so a second call changes
        // nothing.
        if (!GetUseVehicleParameter())
            return;
        // The door of the seat must be free; the character keeps it until it has left. A character that
        // sat down without taking the vehicle over still holds its door and may leave through it.
        if (DoorReservator* door = SideDoorReservator()) {
            if (door->Reserved() && door->Reservator() != transform())
                return;
            door->Reserve(transform());
        }
    }
    if (characterHider)
        characterHider->ResetStats();
    if (VehicleComponents* vehicle = vehicleComponents.get())
        if (vehicle->playerGarbageTruckControl)
            if (GarbageCapacity* bar = GarbageCapacity::Instance())
                bar->Deactivate();
    moveTowardVehicleHandle = false;
    SetUseVehicleParameter(false);
}

// The move comes before SetVehicled turns the collider on again, so that the character is not
// restored inside the vehicle. For an unrotated handle at the origin, relocateForward puts it at
// (0, 1, 2); otherwise the driver lands at (-0.5, 0, 0) and the passenger at (0.5, 0, 0).
void AbstractVehicleDriver::HandleKickOutOffVehicle(bool relocateCharacter, bool relocateForward,
                                                    bool byCharacter) {
    if (relocateCharacter)
        if (VehicleComponents* vehicle = vehicleComponents.get()) {
            engine::Collider* handle =
                isPassenger ? vehicle->passengerHandleTrigger.get() : vehicle->handleTrigger.get();
            if (handle) {
                const engine::Transform* h = handle->transform();
                const Vector3 offset = relocateForward ? h->forward() * 2.0f + h->up()
                                                       : h->right() * (isPassenger ? 0.5f : -0.5f);
                transform()->SetPosition(h->position() + offset);
            }
        }
    // The player keeps the tilt of the seat when turning into a ragdoll; others are set upright
    // first.
    SetVehicled(false, nullptr, !isPlayer);
    if (ragdollHelper)
        ragdollHelper->SetRagdolled(true);
    FindPlayerServices();
    // While the wreck camera runs the view is left alone, since WreckHelper brings the player's
    // camera back later.
    if (isPlayer && !(cameraManager && cameraManager->RunningWreckCamera()))
        ShowPlayerView();
    if (byCharacter)
        OnKickedOutOffVehicle.Raise();
    OnHandleKickOutOffVehicle(relocateCharacter, relocateForward);
}

// The guard lets one call through per entry, so a repeated event cannot kick off a second driver.
// Listeners hear of it only if the vehicle really put somebody out.
void AbstractVehicleDriver::OnThrowOutDriver() {
    if (!running || !eventBugFix.SetFiredAndTest(0))
        return;
    if (VehicleComponents* vehicle = vehicleComponents.get())
        if (vehicle->KickOffCurrentDriver(true, false))
            OnKickOutDriver.Raise();
}

bool AbstractVehicleDriver::ReceivedEnoughDamage() {
    if (isPlayer || !running || !GetUseVehicleParameter())
        return false;
    Health* health = VehicleParts::HealthOf(vehicleComponents.get());
    // Counts the loss since entry, not a single hit. Entered at 0.9, a vehicle now at 0.75 has
    // lost 0.15 and qualifies; at 0.82 it has lost 0.08 and does not.
    return health && initialVehicleHealth - health->GetCurrentHealth() > 0.1f;
}

// May be called on a character that never entered: it then keeps its parent, but AfterStop is
// still raised.
void AbstractVehicleDriver::ResetStates() {
    SetVehicled(false, nullptr, true);
    onlyThrowOutDriver = false;
    OnResetStates();
}

// This and the next three pick the passenger's or the driver's side by isPassenger. They return
// null before the first entry and may return null later if the hub lacks that part.
engine::Collider* AbstractVehicleDriver::SideHandle() const {
    const VehicleComponents* v = vehicleComponents.get();
    if (!v)
        return nullptr;
    return isPassenger ? v->passengerHandleTrigger.get() : v->handleTrigger.get();
}

engine::Transform* AbstractVehicleDriver::SideDoor() const {
    const VehicleComponents* v = vehicleComponents.get();
    if (!v)
        return nullptr;
    return isPassenger ? v->passengerDoor.get() : v->door.get();
}

DoorReservator* AbstractVehicleDriver::SideDoorReservator() const {
    const VehicleComponents* v = vehicleComponents.get();
    if (!v)
        return nullptr;
    return isPassenger ? v->passengerDoorReservator.get() : v->doorReservator.get();
}

engine::Transform* AbstractVehicleDriver::SideSeat() const {
    const VehicleComponents* v = vehicleComponents.get();
    if (!v)
        return nullptr;
    return isPassenger ? v->passengerSitPoint.get() : v->sitPoint.get();
}

// Makes one frame's step and returns true when both place and turn have arrived. No target counts
// as arrived, so a sequence waiting on a missing point does not hang.
bool AbstractVehicleDriver::MoveTowards(const engine::Transform* target, float deltaTime) {
    engine::Transform* self = transform();
    if (!target)
        return true;
    const Vector3 position =
        Vector3::MoveTowards(self->position(), target->position(), MoveSpeed * deltaTime);
    const Quaternion rotation =
        Quaternion::RotateTowards(self->rotation(), target->rotation(), TurnSpeed * deltaTime);
    self->SetPositionAndRotation(position, rotation);
    // The distance is compared as a square, which saves a root. The dot product is taken without
    // its sign because a quaternion and its negative are the same rotation; 0.999999 allows about
    // 0.16 degrees.
    return (position - target->position()).sqrMagnitude() < 0.00001f * 0.00001f &&
           std::fabs(Quaternion::Dot(rotation, target->rotation())) > 0.999999f;
}

bool AbstractVehicleDriver::StateRunning(AnimatorState* state) {
    return state && state->Running();
}

// Reads layer 0. In a looping state the value grows past 1, its whole part being the number of
// finished loops.
float AbstractVehicleDriver::NormalizedTime() const {
    return animator ? animator->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f;
}

// Refuses a vehicle that the player or an AI already drives. It succeeds without a modes handler
// too, and then just the driver is recorded.
bool AbstractVehicleDriver::TakeOverVehicle() {
    VehicleComponents* vehicle = vehicleComponents.get();
    if (!vehicle || IsDrivenMode(vehicle))
        return false;
    vehicle->driver = transform();
    if (VehicleModesHandler* modes = VehicleParts::ModesHandler(vehicle))
        modes->SetMode(isPlayer ? VehicleMode::Player : VehicleMode::AI);
    return true;
}

bool AbstractVehicleDriver::TakeTheWheel() {
    // Nothing below may happen on a refusal, or the camera and panel would switch for a vehicle
    // that someone else drives.
    if (!TakeOverVehicle())
        return false;
    VehicleComponents* vehicle = vehicleComponents.get();
    FindPlayerServices();
    if (isPlayer) {
        if (cameraManager)
            cameraManager->SetVehicleCamera(vehicle);
        if (panelsManager)
            panelsManager->ShowPanel(PanelType::Vehicle);
    }
    if (vehicle->gameObject()->name() != TakenName)
        vehicle->gameObject()->SetName(TakenName);
    // The entry is over, so the door is freed for others; Stop reserves it again for the way out.
    if (DoorReservator* door = vehicle->doorReservator.get())
        door->ReleaseReservation(transform());
    return true;
}

// The services are looked up again here because they may have been created after the last attempt;
// either may still be absent.
void AbstractVehicleDriver::ShowPlayerView() {
    FindPlayerServices();
    if (cameraManager)
        cameraManager->SetPlayerCamera();
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::Game);
}

}  // namespace game
