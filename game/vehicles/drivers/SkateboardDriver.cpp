/*
 * Adapts the street vehicle walk to a board that has an animator of its own. Reaching the handle
 * enables that animator and starts a timer; the get-on phase waits for the timer and then triggers
 * rider and board in the same frame, so that their animations run together. While he rides, the
 * seat's height is copied from the rider's animator on each animator move.
 */
#include "game/vehicles/drivers/SkateboardDriver.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/core/animation/AnimatorState.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/skateboard/SkateboardAnimatorHandler.h"

namespace game {

AnimatorState* SkateboardDriver::GetSittingState() {
    return animatorHandler ? &animatorHandler->SkateboardGroundedState() : nullptr;
}
AnimatorState* SkateboardDriver::GetThrowOutDriverState() {
    return animatorHandler ? &animatorHandler->ThrowOutSkateboardDriverState() : nullptr;
}
AnimatorState* SkateboardDriver::GetOnState() {
    return animatorHandler ? &animatorHandler->GetOnSkateboardState() : nullptr;
}
AnimatorState* SkateboardDriver::GetOffState() {
    return animatorHandler ? &animatorHandler->GetOffSkateboardState() : nullptr;
}
bool SkateboardDriver::GetUseVehicleParameter() const {
    return animatorHandler && animatorHandler->UseSkateboard();
}
void SkateboardDriver::SetUseVehicleParameter(bool useVehicle) {
    if (animatorHandler)
        animatorHandler->SetUseSkateboard(useVehicle);
}

// Replaces a test for one state with a test for the tag on layer 0. GetSittingState names the
// grounded state alone, so going by that, a jump would not count as riding and Update would skip
// the riding phase.
bool SkateboardDriver::SittingIn() {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsTag(ActiveTag);
}

void SkateboardDriver::Start() {
    // NPC skaters ride nose first from the start.
    if (!isPlayer && animatorHandler)
        animatorHandler->SkaterDirection().ForceValue(1.0f);
}

void SkateboardDriver::OnArrivedAtHandle() {
    // The board's animator is only enabled here; its start trigger waits for WhileGettingOn.
    if (VehicleComponents* board = vehicleComponents.get())
        if (SkateboardAnimatorHandler* handler = board->skateboardAnimatorHandler.get())
            handler->SetEnabled(true);
    startSkateboardTimer.Run(StartDelay);
}

void SkateboardDriver::WhileGettingOn() {
    // Polled in get-on frames only. If the handle is reached at 2.0 s, the start fires on the
    // first get-on frame once 2.5 s has passed.
    if (!startSkateboardTimer.Done())
        return;
    // Stopped so that the remaining get-on frames do not fire the triggers again.
    startSkateboardTimer.Stop();
    if (animatorHandler)
        animatorHandler->TriggerStartSkateboard();
    if (VehicleComponents* board = vehicleComponents.get())
        if (SkateboardAnimatorHandler* handler = board->skateboardAnimatorHandler.get())
            handler->TriggerStart();
}

void SkateboardDriver::ShowRidingCamera() {
    if (cameraManager && vehicleComponents)
        cameraManager->SetSkateboardCamera(vehicleComponents->gameObject());
}

void SkateboardDriver::OnAnimatorMove() {
    // The rider rises and sinks with the board's animation; no other root motion.
    if (!running || engine::Time::deltaTime() == 0.0f || !SittingIn() || !animatorHandler ||
        !vehicleComponents)
        return;
    // Overwrites the local position instead of adding to it, so the height cannot build up: an
    // offset of 0.2 held for ten frames leaves the seat at 0.2. Its local x and z become zero.
    if (engine::Transform* seat = vehicleComponents->sitPoint.get())
        seat->SetLocalPosition(engine::Vector3::up * animatorHandler->SkaterYOffset());
}

}  // namespace game
