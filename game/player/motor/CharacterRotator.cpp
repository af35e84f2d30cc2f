/*
 * StandUp, CommonRotate and Flip only record a request through Begin; FixedUpdate carries it out
 * over the following physics steps and clears fixingRotation once the orientation is close enough.
 * The recorded type picks the branch, and a new request replaces one still under way. Interrupt
 * leaves the body at the angle it has reached.
 */
#include "game/player/motor/CharacterRotator.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

// Only the tuning values are registered; the rotation in progress is not.
void CharacterRotator::Describe(engine::TypeBuilder<CharacterRotator>& t) {
    engine::Field(t, "flipRotationSpeed", &CharacterRotator::flipRotationSpeed);
    engine::Field(t, "standUpRotationSpeed", &CharacterRotator::standUpRotationSpeed);
    engine::Field(t, "commonRotationSpeed", &CharacterRotator::commonRotationSpeed);
    engine::Field(t, "flipDownForce", &CharacterRotator::flipDownForce);
}

void CharacterRotator::Awake() {
    rigidbody = CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(gameObject());
}

// A null point is allowed: the body then turns about its own position.
void CharacterRotator::Begin(CharacterRotationType type, engine::Transform* point) {
    rotationType = type;
    rotationPoint = point;
    fixingRotation = true;
}

void CharacterRotator::StandUp(const Quaternion& target, engine::Transform* point) {
    Begin(CharacterRotationType::StandUp, point);
    targetRotation = target;
    rotationSpeed = standUpRotationSpeed;
    // A body tipped clearly past horizontal turns faster: 350 * 1.5 = 525 degrees per second with
    // the default speed.
    speedCoeff = transform()->up().y >= -0.1f ? 1.0f : 1.5f;
}

void CharacterRotator::CommonRotate(const Quaternion& target, engine::Transform* point) {
    Begin(CharacterRotationType::LostWall, point);
    targetRotation = target;
    rotationSpeed = commonRotationSpeed;
    // Upside down doubles the speed, by default from 180 to 360 degrees per second.
    speedCoeff = transform()->up().y < 0.0f ? 2.0f : 1.0f;
}

void CharacterRotator::Flip(engine::Transform* point) {
    Begin(CharacterRotationType::Flip, point);
    const Vector3 right = point ? point->right() : transform()->right();
    // Averages the sideways direction with its level version, which halves the axis's tilt. A
    // right of (0.8, 0.6, 0) has the level version (1, 0, 0); the sum (1.8, 0.6, 0) normalizes to
    // about (0.95, 0.32, 0).
    rotationAxis = (right + Vector3(right.x, 0.0f, right.z).normalized()).normalized();
}

void CharacterRotator::FixedUpdate() {
    if (!fixingRotation)
        return;
    engine::Transform* t = transform();
    const float dt = engine::Time::fixedDeltaTime();
    switch (rotationType) {
        case CharacterRotationType::LostWall:
        case CharacterRotationType::StandUp: {
            // Must be read before the turn, since a pivot attached to the body moves along with
            // it.
            const Vector3 pivotBefore = rotationPoint ? rotationPoint->position() : t->position();
            t->SetRotation(
                Quaternion::RotateTowards(t->rotation(), targetRotation, rotationSpeed * speedCoeff * dt));
            // Shifts the body back by however far the turn carried the pivot.
            if (rotationPoint)
                t->SetPosition(t->position() + (pivotBefore - rotationPoint->position()));
            if (Quaternion::Angle(t->rotation(), targetRotation) < 1.0f) {
                t->SetRotation(targetRotation);
                fixingRotation = false;
            }
            break;
        }
        case CharacterRotationType::Flip: {
            t->RotateAround(t->position(), rotationAxis, flipRotationSpeed * dt);
            // Taken anew each step from the current heading, so the flip isn't tied to the heading
            // it began with.
            const Quaternion upright = Quaternion::Euler(0.0f, t->eulerAngles().y, 0.0f);
            if (Quaternion::Angle(t->rotation(), upright) < 15.0f) {
                t->SetRotation(upright);
                fixingRotation = false;
            }
            // The default 1000 gives a downward force of 100, applied in each step of the flip
            // including the last.
            if (rigidbody)
                rigidbody->AddForce(Vector3::down * (flipDownForce / 10.0f), engine::ForceMode::Force);
            break;
        }
        case CharacterRotationType::None:
            break;
    }
}

}  // namespace game
