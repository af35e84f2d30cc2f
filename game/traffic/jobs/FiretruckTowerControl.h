// Firetruck::TankTowerControl: the fire truck's turret and its pitching barrel. It follows the camera while
// the player drives, aims at the AI's target, turns back home when left, and keeps the barrel between its
// pitch limits, turning at its own speeds.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/tank/TankTowerState.h"

namespace game::Firetruck {

// The same four states as the tank's turret.
using TowerState = TankTowerState;

class TankTowerControl : public engine::MonoBehaviour {
public:
    void SetState(TowerState state) { currentState = state; }
    TowerState State() const { return currentState; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<TankTowerControl>& t);

    // Editor-set
    float horizontalSpeed = 1.5f;
    float verticalSpeed = 3.0f;
    float minCannonAngle = -10.0f;
    float maxCannonAngle = 60.0f;
    float cannonAngleOffset = 0.0f;
    engine::Ref<engine::Transform> cameraRotator;
    engine::Ref<engine::Transform> cannonTransform;
    engine::Ref<engine::Transform> virtualTarget;

    // Runtime state: what to aim at in the Target state.
    engine::Ref<engine::Transform> targetTransform;

private:
    void TurnTo(float yaw, float pitch, float dt);

    engine::Ref<engine::Transform> _camera;
    engine::Vector3 initialEuler;
    engine::Vector3 initialCannonEuler;
    TowerState currentState = TowerState::PlayerControl;
};

}  // namespace game::Firetruck
