// PlayerSkateboardController: the player riding a skateboard: pushing with the foot, carving, ollies on
// flat ground, launches and vert jumps off skatepark ramps, flight and landing, keeping the board flat on
// the surface under it, removing sideways drift and pressing the board onto the ground. The board is a
// rigid body with all rotation frozen on one wheel collider; the controller turns it itself. On only in
// the Player street mode.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/services/DurationTimer.h"
#include "game/vehicles/skateboard/SkateboardRotationFix.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PlayerAnimatorHandler;
class RampTracker;
class SkateboardAnimatorHandler;
class StreetVehicleCrasher;

class PlayerSkateboardController : public engine::MonoBehaviour {
public:
    // Public state, read by the skateboard camera, audio and stuck manager.
    bool InAir = false;
    bool IsVertJumping = false;
    int Direction = 1;  // +1 nose first, -1 tail first
    engine::Vector3 VertNormal;

    // Editor-set
    engine::Ref<engine::Transform> rootBone;
    engine::Ref<engine::WheelCollider> wheel;
    float motorPower = 60.0f;
    float brakeTorque = 100.0f;
    float maxSpeed = 15.0f;
    float minRotationSpeed = 30.0f;
    float maxRotationSpeed = 150.0f;
    float worstSteerSpeed = 10.0f;
    float jumpRotationSpeed = 100.0f;
    float minJumpForce = 100.0f;
    float maxJumpForce = 150.0f;
    float vertJumpForce = 20.0f;
    float fixVertAirSpeed = 10.0f;
    float preventCrashDuration = 0.1f;
    float durationBeforeFall = 0.5f;
    float downForce = 500.0f;
    float changeDirectionDelay = 0.1f;
    float sideVelocityCoeff = 0.95f;
    float maxSideVelocityDamp = 0.5f;
    SkateboardRotationFix rotationFix;
    float minBigAirSpeed = 2.0f;
    float maxBigAirSpeed = 15.0f;
    float bigAirRotationFixSpeed = 0.6f;

    float HorizontalInput() const { return horizontalInput; }
    engine::Vector3 GroundNormal() const { return groundNormal; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    // One frame's riding with the given inputs (steering target -1..1, pedal -1, 0, +1, jump pressed).
    void Ride(float steerTarget, float pedal, bool jumpPressed, float deltaTime);
    // One physics step.
    void Step(float deltaTime);
    // The drift rule alone: removes sideways speed in the ground frame, keeping the horizontal speed.
    void RemoveSideDrift(float deltaTime);

    static void Describe(engine::TypeBuilder<PlayerSkateboardController>& t);

private:
    PlayerAnimatorHandler* Rider();
    bool TryJump(float speed);
    void StartVertJump(const struct VertJumpData& d, bool preventCrash);
    void Push(float v, float a);
    void Carve(float h, float speed, bool jumped, float deltaTime);
    void UpdateRotation(float deltaTime);
    void EnsureGroundHelper();

    // Found at creation
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<SkateboardAnimatorHandler> boardAnimator;
    engine::Ref<PlayerAnimatorHandler> rider;
    engine::Ref<RampTracker> rampTracker;
    engine::Ref<StreetVehicleCrasher> crasher;
    engine::Vector3 rootBonePosition;
    engine::Quaternion rootBoneRotation;

    // Runtime state
    float horizontalInput = 0.0f;
    DurationTimer pushTimer;
    DurationTimer fallTimer;
    DurationTimer changeDirectionTimer;
    engine::Vector3 groundNormal = engine::Vector3::up;
    engine::Ref<engine::GameObject> groundHelper;
};

}  // namespace game
