/*
 * Pins a rider's hands and feet to points on the vehicle by giving the animator full-weight IK
 * goals. Nothing is stored between calls, so the caller repeats them in each IK pass, as
 * GyroboardDriver does from OnAnimatorIK.
 */
#include "game/vehicles/drivers/RiderIK.h"

#include "engine/anim/Animator.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

using engine::AvatarIKGoal;

void RiderIK::Hands(engine::Animator& animator, const VehicleComponents* vehicle) {
    if (!vehicle)
        return;
    const std::pair<AvatarIKGoal, const engine::Transform*> hands[] = {
        {AvatarIKGoal::LeftHand, vehicle->leftHandle.get()},
        {AvatarIKGoal::RightHand, vehicle->rightHandle.get()}};
    for (const auto& [goal, target] : hands) {
        // Each hand is handled alone: a vehicle with one handle still gets that hand placed.
        if (!target)
            continue;
        animator.SetIKPositionWeight(goal, 1.0f);
        animator.SetIKRotationWeight(goal, 1.0f);
        animator.SetIKPosition(goal, target->position());
        animator.SetIKRotation(goal, target->rotation());
    }
}

void RiderIK::Feet(engine::Animator& animator, const VehicleComponents* vehicle, float above) {
    if (!vehicle)
        return;
    const std::pair<AvatarIKGoal, const engine::Transform*> feet[] = {
        {AvatarIKGoal::LeftFoot, vehicle->leftPedal.get()},
        {AvatarIKGoal::RightFoot, vehicle->rightPedal.get()}};
    for (const auto& [goal, target] : feet) {
        if (!target)
            continue;
        animator.SetIKPositionWeight(goal, 1.0f);
        // The offset follows world up, not the pedal's own axis, so a turning pedal does not swing
        // it round. With a pedal at height 0.3 and above = 0.1 the foot goes to 0.4.
        animator.SetIKPosition(goal, target->position() + engine::Vector3::up * above);
    }
}

}  // namespace game
