/*
 * Takes a rider through approach, throw-out, get-on, riding and get-off without storing a phase:
 * apart from the approach, which has a flag, Update compares the running animator state with those
 * the kind supplies and acts on the first match. Arriving at the handle raises the use parameter,
 * which the animator needs to go on. The street mode is the other shared state: Park resets it in
 * the walking phases, and TakeOverStreetVehicle claims it in the riding phase.
 */
#include "game/vehicles/drivers/StreetVehicleDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/animation/AnimatorState.h"
#include "game/core/panels/PanelsManager.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/hub/DoorReservator.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"

namespace game {

StreetVehicleModesHelper* StreetVehicleDriver::Street() const {
    const VehicleComponents* v = vehicleComponents.get();
    return v ? v->streetVehicleModesHelper.get() : nullptr;
}

void StreetVehicleDriver::Park() const {
    if (StreetVehicleModesHelper* street = Street())
        street->SetEmptyStanding();
}

engine::Transform* StreetVehicleDriver::ApproachTarget() {
    const VehicleComponents* v = vehicleComponents.get();
    return v && v->handleTrigger ? v->handleTrigger->transform() : nullptr;
}

void StreetVehicleDriver::PrepareVehicle(VehicleComponents* vehicle) {
    // A vehicle in Player or AI mode is left as it is, since it may still have a rider; Update
    // parks it once the throw-out or get-on runs.
    if (StreetVehicleModesHelper* street = vehicle->streetVehicleModesHelper.get())
        if (street->Mode() == StreetVehicleMode::Free)
            street->SetEmptyStanding();
}

void StreetVehicleDriver::SetVehicled(bool vehicled, VehicleComponents* vehicle, bool fixRotation) {
    if (vehicled && vehicle)
        PrepareVehicle(vehicle);
    AbstractVehicleDriver::SetVehicled(vehicled, vehicle, fixRotation);
}

void StreetVehicleDriver::ShowRidingCamera() {
    if (cameraManager)
        cameraManager->SetVehicleCamera(vehicleComponents.get());
}

void StreetVehicleDriver::TakeOverStreetVehicle() {
    VehicleComponents* vehicle = vehicleComponents.get();
    StreetVehicleModesHelper* street = Street();
    // A street helper can only come from a remembered vehicle, so vehicle is not null past this
    // point.
    if (!street)
        return;
    const StreetVehicleMode mode = street->Mode();
    // Update calls this in each riding frame, and the mode check makes the take-over happen once.
    // The first frame finds a parked vehicle, sets the mode and shows camera and panel; the second
    // finds Player or AI and does nothing.
    if (mode != StreetVehicleMode::Player && mode != StreetVehicleMode::AI) {
        vehicle->driver = transform();
        if (isPlayer) {
            street->SetPlayerState();
            // Has to precede the camera and panel calls, which skip their work when their manager
            // is null.
            FindPlayerServices();
            ShowRidingCamera();
            if (panelsManager)
                panelsManager->ShowPanel(PanelType::Bicycle);
        } else {
            street->SetAIState();
        }
    }
}

void StreetVehicleDriver::Update() {
    if (!running)
        return;
    VehicleComponents* vehicle = vehicleComponents.get();
    if (!vehicle) {
        // The vehicle is gone: the character is restored on foot.
        SetVehicled(false, nullptr, true);
        return;
    }
    BeforePhases();
    const float dt = engine::Time::deltaTime();
    if (moveTowardVehicleHandle) {
        if (ParksOnApproach())
            Park();
        // The flag is cleared on arrival, so OnArrivedAtHandle runs once per approach. The phases
        // below begin on the next frame because of the return.
        if (MoveTowards(ApproachTarget(), dt)) {
            moveTowardVehicleHandle = false;
            SetUseVehicleParameter(true);
            OnArrivedAtHandle();
        }
        return;
    }
    // Without the handler no state can be named, so no phase could be told from another.
    if (!animatorHandler)
        return;
    const float t = NormalizedTime();
    if (StateRunning(GetThrowOutDriverState())) {
        Park();
        if (onlyThrowOutDriver)
            Stop();
    } else if (StateRunning(GetOnState())) {
        Park();
        // With the default fraction of 0 he moves toward the seat from the start of the clip; a
        // kind that returns 0.5 keeps him at the handle for the first half.
        if (t > GetOnMoveFraction())
            MoveTowards(vehicle->sitPoint.get(), dt);
        WhileGettingOn();
    } else if (SittingIn()) {
        TakeOverStreetVehicle();
        // The door is held for him through the approach and get-on, and given up once he sits.
        if (DoorReservator* door = vehicle->doorReservator.get())
            door->ReleaseReservation(transform());
    } else if (StateRunning(GetOffState())) {
        // With the fraction at 0.4, he stays on the seat at t = 0.3 and is moving to the handle at
        // t = 0.5.
        if (t > GetOffMoveFraction)
            MoveTowards(vehicle->handleTrigger ? vehicle->handleTrigger->transform() : nullptr, dt);
        Park();
        if (isPlayer)
            ShowPlayerView();
    } else if (!GetUseVehicleParameter()) {
        // No phase matches and the use parameter is down, so the get-off is over or the entry was
        // called off, and the character is restored on foot. While the parameter is still up, an
        // unmatched state is waited out, as between two phases.
        SetVehicled(false, nullptr, true);
    }
}

}  // namespace game
