/*
 * Lets the wander helper steer the rider, then derives the drawn bicycle motion from the result:
 * wheel speed from the agent's desired velocity, handlebar angle from the change in yaw since the
 * last frame.
 */
#include "game/vehicles/street/AIBicycleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/street/BicycleAnimator.h"

namespace game {

using engine::Mathf;

void AIBicycleController::Awake() {
    wander.Find(gameObject());
    bicycleAnimator = CustomUnityExtensions::GetComponentSafe<BicycleAnimator>(gameObject());
}

void AIBicycleController::OnEnable() {
    wander.Enable();
    // Without this, yaw turned while disabled would count as one frame's turn and jerk the
    // handlebars.
    lastYAngle = transform()->eulerAngles().y;
}

void AIBicycleController::OnDisable() {
    wander.Disable();
    if (bicycleAnimator)
        bicycleAnimator->SetSpeed(0.0f, 0.0f);
    SetFollowingPlayer(false);
}

void AIBicycleController::Update() {
    wander.Update();
    const float dt = engine::Time::deltaTime();
    // The yaw rate below divides by the frame time, so a paused frame must stop here.
    if (dt <= 0.0f)
        return;
    const float y = transform()->eulerAngles().y;
    // The shorter way round, so crossing north does not jerk the handlebars.
    float steer = Mathf::Clamp(Mathf::DeltaAngle(lastYAngle, y) / dt * 0.5f, -30.0f, 30.0f);
    // Turning from 359 to 1 degree in 0.1 s is 20 degrees per second, a target of 10; the drawn
    // angle gets there in one such step at most.
    steer = Mathf::MoveTowards(lastSteerAngle, steer, SteerSpeed * dt);
    lastSteerAngle = steer;
    lastYAngle = y;
    const engine::NavMeshAgent* agent = wander.Agent();
    if (bicycleAnimator)
        bicycleAnimator->SetSpeed(agent ? agent->desiredVelocity().magnitude() : 0.0f, steer);
}

}  // namespace game
