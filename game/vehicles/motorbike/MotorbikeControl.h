// MotorbikeControl: the wheel physics of a motorbike, driven through the cars' interfaces (the player's
// controller, the AI's Move, the engine sound's revs, the skid marks' hand brake): drive torque on the back
// wheel (a quarter of it on the front), brakes that also hold a bike left standing, a steering limit that
// narrows with speed, a nose-down pitch in the air, and gears and revs. The bike never rolls.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/services/DurationTimer.h"
#include "game/traffic/car/ISoundableCar.h"
#include "game/traffic/car/IVehicleAnimator.h"
#include "game/traffic/car/IVehicleController.h"
#include "game/vehicles/effects/IHandbrakeVehicle.h"

namespace engine {
class Rigidbody;
}

namespace game {

class MotorbikeAnimator;

class MotorbikeControl : public engine::MonoBehaviour,
                         public ISoundableCar,
                         public IVehicleController,
                         public IVehicleAnimator,
                         public IHandbrakeVehicle {
public:
    // Editor-set
    engine::Ref<engine::WheelCollider> backWheel;
    engine::Ref<engine::WheelCollider> frontWheel;
    float motorPower = 1800.0f;
    float reverseMotorPower = 400.0f;
    float breakTorque = 0.1f;
    float tresholdStopSpeed = 0.8f;
    float maxBackSpeed = 2.0f;
    float minSteerAngle = 0.0f;
    float maxSteerAngle = 30.0f;
    float startLimitSteerSpeed = 0.0f;  // km/h
    float maxSteerLimitSpeed = 0.0f;    // km/h
    float maxFrontTiltAngle = 60.0f;
    float frontTiltForce = 30.0f;
    float m_Topspeed = 200.0f;
    int NoOfGears = 5;
    float m_RevRangeBoundary = 1.0f;

    // Run-time
    bool AiOptimized = false;
    float Revs = 0.0f;
    int m_GearNum = 0;
    float m_GearFactor = 0.0f;

    float GetRevs() override { return reverse ? 0.0f : Revs; }
    float GetAccelerationInput() override { return lastVerticalInput; }
    float HandbreakInput() override { return handbreakInput; }
    void Move(float steering, float accel, float footbrake, float handbrake) override {
        Control(steering, accel, -footbrake, handbrake);
    }
    void SetOptimizedForAI(bool value) override { AiOptimized = value; }
    void UpdateOldRotation() override {}
    void SteerHelper() override {}
    bool MoveEachFrame() override { return true; }
    void Animate(float deltaTime) override;
    bool Animated() override { return animated; }
    void SetAnimated(bool value) override;

    // Brake positive.
    void Control(float horizontalInput, float verticalInput, float brake, float handbrake);
    // km/h
    float CurrentSpeed() const;
    float MaxSpeed() const { return m_Topspeed; }
    bool Reverse() const { return reverse; }

    void Awake() override;

    static void Describe(engine::TypeBuilder<MotorbikeControl>& t);

private:
    float SteerAngle(float h, float forwardSpeed) const;
    void UpdateGears();

    engine::Ref<engine::Rigidbody> body;
    engine::Ref<MotorbikeAnimator> motorbikeAnimator;
    float handbreakInput = 0.0f;
    float lastVerticalInput = 0.0f;
    bool reverse = false;
    bool animated = true;
    DurationTimer finishAnimatorTimer;
};

}  // namespace game
