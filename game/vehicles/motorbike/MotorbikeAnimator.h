// MotorbikeAnimator: draws a motorbike's wheels where its wheel colliders are, the suspension, the
// handlebars turned with the front wheel, and the lean into a turn (speed times steering, at most 30
// degrees, changing at most 100 degrees a second); the body itself never rolls.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

namespace game {

class MotorbikeAnimator : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> tiltObject;
    float maxTiltAngle = 30.0f;
    float tiltCoeff = 10.0f;
    float tiltSpeed = 100.0f;
    engine::Ref<engine::WheelCollider> backWheelCollider;
    engine::Ref<engine::WheelCollider> frontWheelCollider;
    engine::Ref<engine::Transform> frontWheel;
    engine::Ref<engine::Transform> backWheel;
    engine::Ref<engine::Transform> handles;
    engine::Ref<engine::Transform> frontWheelHelper;
    engine::Ref<engine::Transform> backWheelSuspension;

    // Speed in metres per second (forward), steer angle in degrees; force sets the lean at once.
    void SetSpeed(float speed, float steerAngle, float deltaTime, bool force);
    float LastTiltAngle() const { return lastTiltAngle; }

    void Start() override;

    static void Describe(engine::TypeBuilder<MotorbikeAnimator>& t);

private:
    float lastTiltAngle = 0.0f;
    bool initialized = false;
};

}  // namespace game
