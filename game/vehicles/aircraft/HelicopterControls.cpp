/*
 * Applies one step of steering: Move pushes the rigidbody, then turns and levels the transform.
 */
#include "game/vehicles/aircraft/HelicopterControls.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void HelicopterControls::Describe(engine::TypeBuilder<HelicopterControls>& t) {
    engine::Field(t, "maxForce", &HelicopterControls::maxForce);
    engine::Field(t, "maxTorque", &HelicopterControls::maxTorque);
}

void HelicopterControls::Awake() {
    _rigidbody = GetComponent<engine::Rigidbody>();
}

void HelicopterControls::Move(const engine::Vector3& direction, float turn) {
    // Caps a diagonal push: (1, 0, 1) has length 1.41 and is cut to 1, so thrust stays at
    // maxForce; shorter pushes stay proportional.
    const engine::Vector3 thrust =
        (direction.magnitude() > 1.0f ? direction.normalized() : direction) * maxForce;
    if (_rigidbody)
        _rigidbody->AddRelativeForce(thrust, engine::ForceMode::Acceleration);
    engine::Transform* self = transform();
    if (turn != 0.0f)
        self->Rotate(engine::Vector3::up * (maxTorque * engine::Time::fixedDeltaTime() * turn));
    // Keeps only the yaw, dropping pitch or roll picked up from contacts.
    self->SetRotation(engine::Quaternion::Euler(0.0f, self->eulerAngles().y, 0.0f));
}

}  // namespace game
