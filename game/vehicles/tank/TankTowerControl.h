// TankTowerControl: a tank's turret and gun. The turret turns about its vertical axis and the gun pitches
// (within minCannonAngle to maxCannonAngle) toward a local virtual target: the player's aim point while
// under his control, a point the AI sets (RotateToTarget), or back to the first frame's pose (Home).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/tank/TankTowerState.h"

namespace game {

class TankTowerControl : public engine::MonoBehaviour, public ITankTowerControl {
public:
    float horizontalSpeed = 1.5f;  // degrees per second
    float verticalSpeed = 3.0f;
    float minCannonAngle = -10.0f;
    float maxCannonAngle = 60.0f;
    // The turret it turns: its own object when left empty (a look's pivot otherwise).
    engine::Ref<engine::Transform> tower;
    engine::Ref<engine::Transform> cannonTransform;
    // Beside the turret under the same parent.
    engine::Ref<engine::Transform> localVirtualTarget;
    TankTowerState currentState = TankTowerState::PlayerControl;

    void SetState(TankTowerState state) override { currentState = state; }
    TankTowerState State() const { return currentState; }
    void RotateToTarget(const engine::Vector3& targetPos);

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<TankTowerControl>& t);

private:
    void TurnToLocalTarget(float deltaTime);
    engine::Transform* Tower() { return tower ? tower.get() : transform(); }

    // Runtime state
    engine::Ref<engine::Transform> virtualTarget;
    engine::Vector3 initialEuler;
    engine::Vector3 initialCannonEuler;
};

}  // namespace game
