/*
 * Moves the character and the car door in step with the animator, for the driver and the passenger
 * alike. Update first finishes the walk to the handle, then sets the use-car parameter, and from
 * then on the running state decides whether the door turns, the character moves or the car is
 * taken over. The isPassenger flag picks the side for handle, door and seat throughout. Door
 * sounds come separately, from animation events guarded to play once per entry.
 */
#include "game/vehicles/drivers/CarDriver.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "game/core/animation/AnimatorState.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/weapons/ShotController.h"
#include "game/traffic/car/CarSounds.h"
#include "game/traffic/garbage/GarbageCapacity.h"
#include "game/traffic/garbage/PlayerGarbageTruckControl.h"
#include "game/vehicles/hub/DoorReservator.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleParts.h"

namespace game {

using engine::Quaternion;

void CarDriver::Describe(engine::TypeBuilder<CarDriver>& t) {
    t.Base<AbstractVehicleDriver>();
    t.Method("OnOpenDoor", &CarDriver::OnOpenDoor);
    t.Method("OnCloseDoor", &CarDriver::OnCloseDoor);
}

AnimatorState* CarDriver::GetSittingState() {
    return animatorHandler ? &animatorHandler->SittingInCarState() : nullptr;
}

AnimatorState* CarDriver::GetThrowOutDriverState() {
    return animatorHandler ? &animatorHandler->ThrowOutDriverState() : nullptr;
}

bool CarDriver::GetUseVehicleParameter() const {
    return animatorHandler && animatorHandler->UseCar();
}

void CarDriver::SetUseVehicleParameter(bool useVehicle) {
    if (animatorHandler)
        animatorHandler->SetUseCar(useVehicle);
    // Must follow the write above, because the visibility is decided by reading the parameter
    // back.
    SetDefaultWeaponVisibility();
}

void CarDriver::SetDefaultWeaponVisibility() {
    if (!shotController)
        return;
    if (GetUseVehicleParameter())
        shotController->HideDefaultWeapon();
    else
        shotController->ShowDefaultWeapon();
}

void CarDriver::ClearBeforeRun() {
    AbstractVehicleDriver::ClearBeforeRun();
    // The door events have their own guard, so it must be re-armed along with the base one, or the
    // next entry would be silent.
    carEventBugFix.Clear();
}

void CarDriver::Stop() {
    AbstractVehicleDriver::Stop();
    // Cleared even when the base call finds nothing to stop, so the wish never carries over to a
    // later ride.
    StayInCar = false;
}

void CarDriver::RunPassenger(bool stayInCar) {
    Run(false, true, true);
    // Written after Run, so the argument has the last word over anything done to the flag while
    // starting.
    StayInCar = stayInCar;
}

void CarDriver::TurnDoor(float openFraction, float degreesPerSecond, float deltaTime) {
    engine::Transform* door = SideDoor();
    if (!door)
        return;
    const float angle = openFraction * (isPassenger ? -DoorAngle : DoorAngle);
    // Steps toward the target without overshooting. At 300 degrees per second and a 0.02 s frame
    // the door turns 6 degrees, so it opens fully to 45 in 8 frames. A fraction of 0 means closed
    // on both sides.
    door->SetLocalRotation(Quaternion::RotateTowards(
        door->localRotation(), Quaternion::Euler(0.0f, angle, 0.0f), degreesPerSecond * deltaTime));
}

void CarDriver::SitDown() {
    // Used without a null check: Update has already returned if the car is gone, and other callers
    // must ensure the same.
    VehicleComponents* vehicle = vehicleComponents.get();
    if (isPassenger) {
        // A passenger is recorded on the car and frees his own door; he never reaches the takeover
        // below.
        vehicle->passenger = transform();
        if (DoorReservator* door = vehicle->passengerDoorReservator.get())
            door->ReleaseReservation(transform());
        return;
    }
    // True just on the frame of the takeover, so the garbage bar is activated once and not on
    // every seated frame.
    if (!TakeTheWheel())
        return;
    if (isPlayer && vehicle->playerGarbageTruckControl)
        if (GarbageCapacity* bar = GarbageCapacity::Instance())
            bar->Activate();
}

void CarDriver::Update() {
    if (!running)
        return;
    if (!vehicleComponents) {
        // The car is gone: the character is restored on foot.
        SetVehicled(false, nullptr, true);
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (moveTowardVehicleHandle) {
        engine::Collider* handle = SideHandle();
        if (MoveTowards(handle ? handle->transform() : nullptr, dt)) {
            moveTowardVehicleHandle = false;
            // Starts the door and get-in states; until then the states below are not looked at.
            SetUseVehicleParameter(true);
        }
        return;
    }
    if (!animatorHandler)
        return;
    PlayerAnimatorHandler& a = *animatorHandler;
    const float t = NormalizedTime();
    if (a.OpenCarDoorState().Running()) {
        // The door waits until 0.6 of the clip has played, then turns a little each frame until
        // the state ends.
        if (t > 0.6f)
            TurnDoor(1.0f, 300.0f, dt);
    } else if (a.ThrowOutDriverState().Running()) {
        if (onlyThrowOutDriver)
            Stop();
    } else if (a.GetInCarState().Running()) {
        // Up to 0.3 he turns on the spot to the seat's facing; after that he is moved onto the
        // seat.
        if (t > 0.3f) {
            MoveTowards(SideSeat(), dt);
        } else if (SideSeat()) {
            // Seated characters are children of the seat: turn toward no rotation relative to it.
            transform()->SetLocalRotation(
                Quaternion::RotateTowards(transform()->localRotation(), Quaternion::identity, 500.0f * dt));
        }
    } else if (a.CloseCarDoorFromInsideState().Running()) {
        if (t > 0.5f)
            TurnDoor(0.0f, 250.0f, dt);
    } else if (a.SittingInCarState().Running()) {
        SitDown();
    } else if (a.GetOutOffCarState().Running()) {
        // The later threshold is tested first. At 0.2 the door swings open while he stays put; at
        // 0.35 he moves out to the handle and the door is left as it is.
        if (t > 0.3f) {
            engine::Collider* handle = SideHandle();
            MoveTowards(handle ? handle->transform() : nullptr, dt);
        } else if (t > 0.1f) {
            TurnDoor(1.0f, 250.0f, dt);
        }
    } else if (a.CloseCarDoorState().Running()) {
        if (t > 0.2f)
            TurnDoor(0.0f, 250.0f, dt);
        if (isPlayer)
            ShowPlayerView();
    } else if (!a.UseCar()) {
        // Reached when none of the states above runs and the parameter is off, which means the
        // exit is complete.
        SetVehicled(false, nullptr, true);
    }
}

void CarDriver::OnOpenDoor() {
    if (!carEventBugFix.SetFiredAndTest(OpenDoorSlot))
        return;
    if (CarSounds* sounds = VehicleParts::SoundsOf(vehicleComponents.get()))
        if (sounds->openDoor)
            sounds->openDoor->Play();
}

void CarDriver::OnCloseDoor() {
    // The running state tells closing from outside apart from closing from inside. Each has its
    // own slot, so the sound on getting in does not use up the one on getting out.
    const bool outside = animatorHandler && animatorHandler->CloseCarDoorState().Running();
    if (carEventBugFix.SetFiredAndTest(outside ? CloseDoorOutsideSlot : CloseDoorInsideSlot))
        if (CarSounds* sounds = VehicleParts::SoundsOf(vehicleComponents.get()))
            if (sounds->closeDoor)
                sounds->closeDoor->Play();
    // Outside the sound guard, so a repeated event still shuts the door. It snaps away whatever
    // angle the gradual turn has left.
    if (outside)
        if (engine::Transform* door = SideDoor())
            door->SetLocalRotation(Quaternion::identity);
}

}  // namespace game
