/*
 * Walks a rider through mounting, riding and leaving a motorbike by polling the animator once per
 * frame. The approach runs first and ends by setting the use-bike parameter; after that the
 * running animator state picks the step. When no known state runs and the parameter is off, the
 * character is put back on foot. The IK callback works beside this and holds hands and feet while
 * seated.
 */
#include "game/vehicles/drivers/BikeDriver.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/animation/AnimatorState.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/vehicles/drivers/RiderIK.h"
#include "game/vehicles/hub/DoorReservator.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleParts.h"

namespace game {

void BikeDriver::Describe(engine::TypeBuilder<BikeDriver>& t) {
    t.Base<AbstractVehicleDriver>();
    t.Method("OnGetOffBike", &BikeDriver::OnGetOffBike);
}

AnimatorState* BikeDriver::GetSittingState() {
    return animatorHandler ? &animatorHandler->SittingOnBikeState() : nullptr;
}
AnimatorState* BikeDriver::GetThrowOutDriverState() {
    return animatorHandler ? &animatorHandler->ThrowOutBikeDriverState() : nullptr;
}
bool BikeDriver::GetUseVehicleParameter() const {
    return animatorHandler && animatorHandler->UseBike();
}
void BikeDriver::SetUseVehicleParameter(bool useVehicle) {
    if (animatorHandler)
        animatorHandler->SetUseBike(useVehicle);
}

void BikeDriver::SetVehicled(bool vehicled, VehicleComponents* vehicle, bool fixRotation) {
    // Set before the base call, so the sitting pose already suits this bike when the character is
    // seated.
    if (vehicled && vehicle && animatorHandler)
        animatorHandler->SetSItOnBicycleBlend(vehicle->sittingBlend);
    AbstractVehicleDriver::SetVehicled(vehicled, vehicle, fixRotation);
}

void BikeDriver::Update() {
    if (!running)
        return;
    VehicleComponents* vehicle = vehicleComponents.get();
    // The bike was destroyed or removed during the ride or the entry, so the character is restored
    // on foot without it.
    if (!vehicle) {
        SetVehicled(false, nullptr, true);
        return;
    }
    if (animatorHandler)
        animatorHandler->SetSItOnBicycleBlend(vehicle->sittingBlend);
    const float dt = engine::Time::deltaTime();
    engine::Transform* handle = vehicle->handleTrigger ? vehicle->handleTrigger->transform() : nullptr;
    if (moveTowardVehicleHandle) {
        if (MoveTowards(handle, dt)) {
            // Clearing the flag hands control to the state checks below from the next frame on.
            moveTowardVehicleHandle = false;
            SetUseVehicleParameter(true);
        }
        return;
    }
    if (!animatorHandler)
        return;
    PlayerAnimatorHandler& a = *animatorHandler;
    const float t = NormalizedTime();
    if (a.ThrowOutBikeDriverState().Running()) {
        // An entry meant just to pull the driver out ends here instead of going on to the get-on.
        if (onlyThrowOutDriver)
            Stop();
    } else if (a.GetOnBikeState().Running()) {
        // The first 0.4 of the clip plays in place; at 0.5, for example, the rider is being moved
        // to the seat.
        if (t > MoveFraction)
            MoveTowards(vehicle->sitPoint.get(), dt);
    } else if (a.SittingOnBikeState().Running()) {
        // Called on every seated frame; it acts only while nobody controls the bike, so repeating
        // it is harmless.
        TakeTheWheel();
        // On the seat, the rider frees the handle's reservation whoever controls the bike.
        if (DoorReservator* door = vehicle->doorReservator.get())
            door->ReleaseReservation(transform());
    } else if (a.GetOffBikeState().Running()) {
        if (t > MoveFraction)
            MoveTowards(handle, dt);
        if (VehicleModesHandler* modes = VehicleParts::ModesHandler(vehicle))
            if (modes->mode != VehicleMode::Empty)
                modes->SetMode(VehicleMode::Empty);
        if (isPlayer)
            ShowPlayerView();
    } else if (!a.UseBike()) {
        // Checked last: the parameter can be off while the get-off still plays, and restoring him
        // then would cut it short.
        SetVehicled(false, nullptr, true);
    }
}

void BikeDriver::OnAnimatorIK(int) {
    if (!running || !StateRunning(GetSittingState()) || !animator)
        return;
    RiderIK::Hands(*animator, vehicleComponents.get());
    RiderIK::Feet(*animator, vehicleComponents.get(), 0.0f);
}

}  // namespace game
