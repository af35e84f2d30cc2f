/*
 * Each frame this turns a turret by yaw and its barrel by pitch, both in local space and by a
 * limited step. Update chooses the wanted angles from the current state: PlayerControl and Target
 * hand theirs to TurnTo, which limits the pitch, while Home steers straight to the pose saved in
 * Start. Stay leaves both parts as they are. The state comes from outside through SetState.
 */
#include "game/traffic/jobs/FiretruckTowerControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game::Firetruck {

using engine::Quaternion;
using engine::Vector3;

void TankTowerControl::Describe(engine::TypeBuilder<TankTowerControl>& t) {
    engine::Field(t, "horizontalSpeed", &TankTowerControl::horizontalSpeed);
    engine::Field(t, "verticalSpeed", &TankTowerControl::verticalSpeed);
    engine::Field(t, "minCannonAngle", &TankTowerControl::minCannonAngle);
    engine::Field(t, "maxCannonAngle", &TankTowerControl::maxCannonAngle);
    engine::Field(t, "cannonAngleOffset", &TankTowerControl::cannonAngleOffset);
    engine::Field(t, "cameraRotator", &TankTowerControl::cameraRotator);
    engine::Field(t, "cannonTransform", &TankTowerControl::cannonTransform);
    engine::Field(t, "virtualTarget", &TankTowerControl::virtualTarget);
}

void TankTowerControl::Awake() {
    if (engine::GameObject* camera = ServiceLocator::GetGameObject(Tags::MainCamera, false))
        _camera = camera->transform();
}

void TankTowerControl::Start() {
    // Home returns to the pose the parts have at this moment, and TurnTo takes from it the angles
    // it does not drive.
    initialEuler = transform()->localEulerAngles();
    if (cannonTransform)
        initialCannonEuler = cannonTransform->localEulerAngles();
    if (!_camera)
        if (engine::GameObject* camera = ServiceLocator::GetGameObject(Tags::MainCamera, false))
            _camera = camera->transform();
}

void TankTowerControl::TurnTo(float yaw, float pitch, float dt) {
    const Quaternion turret = Quaternion::Euler(initialEuler.x, yaw, initialEuler.z);
    transform()->SetLocalRotation(
        Quaternion::RotateTowards(transform()->localRotation(), turret, horizontalSpeed * dt));
    if (!cannonTransform)
        return;
    // The barrel's pitch, read back in -180..180, kept between its limits.
    const float limited =
        engine::Mathf::Clamp(engine::Mathf::WrapAngle(pitch), minCannonAngle, maxCannonAngle);
    // A pitch of 350 wraps to -10 and passes the default limits of -10 to 60; unwrapped it would
    // be clamped to 60, the opposite end.
    const Quaternion barrel = Quaternion::Euler(limited, initialCannonEuler.y, initialCannonEuler.z);
    cannonTransform->SetLocalRotation(
        Quaternion::RotateTowards(cannonTransform->localRotation(), barrel, verticalSpeed * dt));
}

void TankTowerControl::Update() {
    const float dt = engine::Time::deltaTime();
    switch (currentState) {
        case TowerState::Stay:
            return;
        case TowerState::Home:
            transform()->SetLocalRotation(Quaternion::RotateTowards(
                transform()->localRotation(), Quaternion::Euler(initialEuler), horizontalSpeed * dt));
            if (cannonTransform)
                cannonTransform->SetLocalRotation(
                    Quaternion::RotateTowards(cannonTransform->localRotation(),
                                              Quaternion::Euler(initialCannonEuler), verticalSpeed * dt));
            return;
        case TowerState::PlayerControl: {
            if (!_camera)
                return;
            // The camera's yaw is a world angle but the turret turns inside its parent, so the
            // pivot's heading is taken off: camera at 100 and truck at 30 give a local yaw of 70.
            const float pivotYaw = cameraRotator           ? cameraRotator->eulerAngles().y
                                   : transform()->parent() ? transform()->parent()->eulerAngles().y
                                                           : 0.0f;
            const float pivotPitch = cameraRotator ? cameraRotator->eulerAngles().x : 0.0f;
            TurnTo(_camera->eulerAngles().y - pivotYaw,
                   cannonAngleOffset + _camera->eulerAngles().x + pivotPitch, dt);
            return;
        }
        case TowerState::Target: {
            // Without a targetTransform the marker stays where it is, and the turret goes on
            // aiming at it.
            if (targetTransform && virtualTarget)
                virtualTarget->SetPosition(targetTransform->position());
            if (!virtualTarget)
                return;
            // Both positions are local, so the difference is a true direction only while the
            // marker and the turret share a parent.
            const Vector3 look = virtualTarget->localPosition() - transform()->localPosition();
            // Closer than 0.001 units there is no usable direction for LookRotation, so the turret
            // holds its pose.
            if (look.sqrMagnitude() < 1e-6f)
                return;
            const Vector3 euler = Quaternion::LookRotation(look).eulerAngles();
            TurnTo(euler.y, euler.x, dt);
            return;
        }
    }
}

}  // namespace game::Firetruck
