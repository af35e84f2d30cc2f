/*
 * Turns a turret and its gun toward a marker, at limited speed, every frame. Start records the
 * resting angles, which Home returns to and which fix the axes that aiming leaves alone. SetState
 * or RotateToTarget picks the state, and Update acts on it. Player and AI aiming differ only in
 * who moves localVirtualTarget; TurnToLocalTarget does the turning for both.
 */
#include "game/vehicles/tank/TankTowerControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void TankTowerControl::Describe(engine::TypeBuilder<TankTowerControl>& t) {
    using Self = TankTowerControl;
    engine::Field(t, "horizontalSpeed", &Self::horizontalSpeed);
    engine::Field(t, "verticalSpeed", &Self::verticalSpeed);
    engine::Field(t, "minCannonAngle", &Self::minCannonAngle);
    engine::Field(t, "maxCannonAngle", &Self::maxCannonAngle);
    engine::Field(t, "tower", &Self::tower);
    engine::Field(t, "cannonTransform", &Self::cannonTransform);
    engine::Field(t, "localVirtualTarget", &Self::localVirtualTarget);
    engine::Field(t, "currentState", &Self::currentState);
}

void TankTowerControl::Start() {
    if (engine::GameObject* target = ServiceLocator::GetGameObject(Tags::VirtualTarget, false))
        virtualTarget = target->transform();
    initialEuler = Tower()->localEulerAngles();
    if (cannonTransform)
        initialCannonEuler = cannonTransform->localEulerAngles();
}

// The point is given in world space, but the marker then moves with its parent, so a moving tank
// needs fresh calls to stay on a fixed spot. Without a marker the state still changes and the
// turret stands still.
void TankTowerControl::RotateToTarget(const Vector3& targetPos) {
    if (localVirtualTarget)
        localVirtualTarget->SetPosition(targetPos);
    currentState = TankTowerState::Target;
}

void TankTowerControl::Update() {
    const float dt = engine::Time::deltaTime();
    switch (currentState) {
        case TankTowerState::Stay:
            return;
        case TankTowerState::Home:
            // RotateTowards limits the step and stops at the goal: at 1.5 degrees per second a
            // quarter turn takes 60 s.
            Tower()->SetLocalRotation(Quaternion::RotateTowards(
                Tower()->localRotation(), Quaternion::Euler(initialEuler), horizontalSpeed * dt));
            if (cannonTransform)
                cannonTransform->SetLocalRotation(
                    Quaternion::RotateTowards(cannonTransform->localRotation(),
                                              Quaternion::Euler(initialCannonEuler), verticalSpeed * dt));
            return;
        case TankTowerState::PlayerControl:
            // The aim point may not exist yet when Start runs, so the lookup is repeated each
            // frame until it succeeds.
            if (!virtualTarget)
                if (engine::GameObject* target = ServiceLocator::GetGameObject(Tags::VirtualTarget, false))
                    virtualTarget = target->transform();
            if (localVirtualTarget && virtualTarget)
                localVirtualTarget->SetPosition(virtualTarget->position());
            TurnToLocalTarget(dt);
            return;
        case TankTowerState::Target:
            TurnToLocalTarget(dt);
            return;
    }
}

void TankTowerControl::TurnToLocalTarget(float deltaTime) {
    if (!localVirtualTarget)
        return;
    // Both positions are in the shared parent's frame, so the angles are relative to the hull and
    // stay right when it tilts or turns.
    const Vector3 direction = localVirtualTarget->localPosition() - Tower()->localPosition();
    // With the marker on the turret's origin there is no direction to look in, so the pose is
    // kept.
    if (direction.sqrMagnitude() < 1e-8f)
        return;
    const Vector3 look = Quaternion::LookRotation(direction).eulerAngles();
    // Only the yaw follows the target; the pitch is left to the gun.
    Tower()->SetLocalRotation(Quaternion::RotateTowards(
        Tower()->localRotation(), Quaternion::Euler(initialEuler.x, look.y, initialEuler.z),
        horizontalSpeed * deltaTime));
    if (!cannonTransform)
        return;
    // Euler angles come back as 0 to 360 while the limits lie on both sides of zero, so the angle
    // is wrapped first: 340 becomes -20 and is held at -10. Unwrapped, it would be held at 60.
    const float pitch =
        engine::Mathf::Clamp(engine::Mathf::WrapAngle(look.x), minCannonAngle, maxCannonAngle);
    cannonTransform->SetLocalRotation(Quaternion::RotateTowards(
        cannonTransform->localRotation(),
        Quaternion::Euler(pitch, initialCannonEuler.y, initialCannonEuler.z), verticalSpeed * deltaTime));
}

}  // namespace game
