/*
 * Supplies the bicycle's animator states, parameter and approach side to the phases of
 * StreetVehicleDriver, and poses the rider while he sits. PrepareVehicle chooses the side and
 * stores it in the animator's mirror flag; ApproachTarget reads that flag back, so the walk and
 * the get-on clip agree on the side. Without an animator handler the state getters return null and
 * the parameter reads as off.
 */
#include "game/vehicles/drivers/BicycleDriver.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/animation/AnimatorState.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/RiderIK.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"

namespace game {

void BicycleDriver::Describe(engine::TypeBuilder<BicycleDriver>& t) {
    t.Base<StreetVehicleDriver>();
    // Registered by name because the get-off clip calls it by that string; the two must stay
    // equal.
    t.Method("OnGetOffBike", &BicycleDriver::OnGetOffBike);
}

AnimatorState* BicycleDriver::GetSittingState() {
    return animatorHandler ? &animatorHandler->SittingOnBicycleState() : nullptr;
}
AnimatorState* BicycleDriver::GetThrowOutDriverState() {
    return animatorHandler ? &animatorHandler->ThrowOutBicycleDriverState() : nullptr;
}
AnimatorState* BicycleDriver::GetOnState() {
    return animatorHandler ? &animatorHandler->GetOnBicycleState() : nullptr;
}
AnimatorState* BicycleDriver::GetOffState() {
    return animatorHandler ? &animatorHandler->GetOffBicycleState() : nullptr;
}
bool BicycleDriver::GetUseVehicleParameter() const {
    return animatorHandler && animatorHandler->UseBicycle();
}
void BicycleDriver::SetUseVehicleParameter(bool useVehicle) {
    if (animatorHandler)
        animatorHandler->SetUseBicycle(useVehicle);
}

engine::Transform* BicycleDriver::ApproachTarget() {
    const VehicleComponents* v = vehicleComponents.get();
    // Falls back to the base target when the get-on is not mirrored or the bicycle has no right
    // handle.
    if (v && animatorHandler && animatorHandler->MirrorGetInVehicle() && v->rightHandleTrigger)
        return v->rightHandleTrigger->transform();
    return StreetVehicleDriver::ApproachTarget();
}

void BicycleDriver::BeforePhases() {
    // Needs the vehicle check because the reference can be gone by now, whereas PrepareVehicle
    // relies on a non-null argument.
    if (animatorHandler && vehicleComponents)
        animatorHandler->SetSItOnBicycleBlend(vehicleComponents->sittingBlend);
}

void BicycleDriver::PrepareVehicle(VehicleComponents* vehicle) {
    if (animatorHandler)
        animatorHandler->SetSItOnBicycleBlend(vehicle->sittingBlend);
    StreetVehicleModesHelper* street = vehicle->streetVehicleModesHelper.get();
    // A bicycle in any mode but Free keeps its mode, and the mirror flag stays as it was.
    if (!street || street->Mode() != StreetVehicleMode::Free)
        return;
    street->SetEmptyStanding();
    // A loose bicycle is mounted from the side of the nearer handle.
    if (animatorHandler && vehicle->handleTrigger && vehicle->rightHandleTrigger) {
        const engine::Vector3 me = transform()->position();
        const float left = engine::Vector3::Distance(me, vehicle->handleTrigger->transform()->position());
        const float right =
            engine::Vector3::Distance(me, vehicle->rightHandleTrigger->transform()->position());
        // With the left handle 2.0 away and the right one 1.2, the flag becomes true; at equal
        // distances it is false and the left side wins.
        animatorHandler->SetMirrorGetInVehicle(left > right);
    }
}

void BicycleDriver::OnAnimatorIK(int) {
    // Limbs are pinned in the sitting state only, leaving the get-on and get-off clips free to
    // move them.
    if (!running || !StateRunning(GetSittingState()) || !animator)
        return;
    RiderIK::Hands(*animator, vehicleComponents.get());
    RiderIK::Feet(*animator, vehicleComponents.get(), FootAbovePedal);
}

}  // namespace game
