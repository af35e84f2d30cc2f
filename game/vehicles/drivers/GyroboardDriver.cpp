/*
 * Supplies the gyroboard's animator states and its use flag to the walk in StreetVehicleDriver,
 * which compares those states with the running one to choose a phase. Without an animator handler
 * the getters return null, the flag reads false and setting it does nothing.
 */
#include "game/vehicles/drivers/GyroboardDriver.h"

#include "engine/anim/Animator.h"
#include "game/core/animation/AnimatorState.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/RiderIK.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

AnimatorState* GyroboardDriver::GetSittingState() {
    return animatorHandler ? &animatorHandler->StandingOnGyroboardState() : nullptr;
}
AnimatorState* GyroboardDriver::GetThrowOutDriverState() {
    return animatorHandler ? &animatorHandler->ThrowOutGyroboardDriverState() : nullptr;
}
AnimatorState* GyroboardDriver::GetOnState() {
    return animatorHandler ? &animatorHandler->GetOnGyroboardState() : nullptr;
}
AnimatorState* GyroboardDriver::GetOffState() {
    return animatorHandler ? &animatorHandler->GetOffGyroboardState() : nullptr;
}
bool GyroboardDriver::GetUseVehicleParameter() const {
    return animatorHandler && animatorHandler->UseGyroboard();
}
void GyroboardDriver::SetUseVehicleParameter(bool useVehicle) {
    if (animatorHandler)
        animatorHandler->SetUseGyroboard(useVehicle);
}

void GyroboardDriver::OnAnimatorIK(int) {
    // The hands are posed in the riding state alone, so the get-on and get-off clips keep their
    // own arm movement. The left handle decides whether there is a bar to hold; RiderIK then skips
    // a missing right one.
    if (!running || !StateRunning(GetSittingState()) || !animator || !vehicleComponents ||
        !vehicleComponents->leftHandle)
        return;
    RiderIK::Hands(*animator, vehicleComponents.get());
}

}  // namespace game
