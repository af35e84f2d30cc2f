/*
 * Places a drawn wheel at its collider's position and gives it the spin that TankController
 * computes for the whole track.
 */
#include "game/vehicles/tank/TankWheel.h"

#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicles/tank/TankController.h"

namespace game {

void TankWheel::Describe(engine::TypeBuilder<TankWheel>& t) {
    engine::Field(t, "isLeft", &TankWheel::isLeft);
    engine::Field(t, "wheel", &TankWheel::wheel);
    engine::Field(t, "tankController", &TankWheel::tankController);
    engine::Field(t, "wheelCollider", &TankWheel::wheelCollider);
    engine::Field(t, "offset", &TankWheel::offset);
}

void TankWheel::FixedUpdate() {
    if (!tankController)
        return;
    engine::Transform* self = wheel ? wheel.get() : transform();
    if (wheelCollider) {
        engine::Vector3 position;
        engine::Quaternion rotation;
        wheelCollider->GetWorldPose(position, rotation);
        const engine::Transform* parent = self->parent();
        // The offset is turned by the parent's rotation but not scaled; without a parent it counts
        // as a world offset.
        self->SetPosition(position + (parent ? parent->TransformDirection(offset) : offset));
    }
    // The collider's own rotation is not used, so wheels of one track turn in step. This replaces
    // the wheel's local rotation entirely.
    self->SetLocalRotation(isLeft ? tankController->LeftWheelRotation : tankController->RightWheelRotation);
}

}  // namespace game
