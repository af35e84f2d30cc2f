// TankController: the tracks of a tracked tank. Each physics step the player's control (Move) drives every
// wheel collider of both tracks with one pedal, brakes them when the tank rolls slowly without input, and
// turns the body by changing its angular velocity directly (tracks skid instead of steering); it also sets
// the drawn spin of each track's wheels and the engine sound. An AI tank moved by other means asks only for
// the sound and the spin (MoveAI).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

class TankManager;

class TankController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> leftWheelCollidersParent;
    engine::Ref<engine::Transform> rightWheelCollidersParent;
    engine::Ref<engine::WheelCollider> leftIdlerWheel;
    engine::Ref<engine::WheelCollider> rightIdlerWheel;
    float maxMotorTorque = 1000.0f;
    float maxBrakeTorque = 500.0f;
    float maxSpeed = 80.0f;          // km/h forward
    float maxBackwardSpeed = 20.0f;  // km/h backward
    float autoBrakeSpeed = 5.0f;     // km/h
    engine::Ref<engine::WheelCollider> referenceWheel;
    float wheelRotationRatio = 1.0f;
    float asymetricSpeedDistance = 15.0f;
    float steerSpeed = 0.7f;
    float minimalSteerSpeed = 0.2f;
    engine::Ref<engine::Transform> centerOfMass;
    engine::Vector3 innertiaTensor{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::AudioSource> m_MovementAudio;
    std::shared_ptr<engine::AudioClip> m_EngineIdling;
    std::shared_ptr<engine::AudioClip> m_EngineDriving;
    float m_PitchRange = 0.2f;
    float m_OriginalPitch = 1.6f;

    // Runtime state: the drawn spin of each track's wheels.
    engine::Quaternion LeftWheelRotation = engine::Quaternion::identity;
    engine::Quaternion RightWheelRotation = engine::Quaternion::identity;
    float LeftWheelRotationSpeed = 0.0f;
    float RightWheelRotationSpeed = 0.0f;

    // v the pedal (-1, 0, +1), h the steering (-1 to 1).
    void Move(float v, float h);
    // v the AI tank's speed in m/s, h its turning value.
    void MoveAI(float v, float h);
    void BrakaAllWheels(float torque);
    float WheelPerimeter() const { return wheelPerimeter; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<TankController>& t);

private:
    // Drives or brakes one wheel; true when it touches the ground.
    bool ApplyWheel(engine::WheelCollider& wheel, float v, float s, float expectedRpm) const;
    void EngineSound(float v, float h);
    void DrawnSpin(float s, float a, float h);

    engine::Ref<engine::Rigidbody> body;
    engine::Ref<TankManager> tankManager;
    std::vector<engine::Ref<engine::WheelCollider>> leftWheels;
    std::vector<engine::Ref<engine::WheelCollider>> rightWheels;
    float wheelPerimeter = 1.0f;
};

}  // namespace game
