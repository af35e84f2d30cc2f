// CarController: the wheel physics of every four-wheeled car. One driving call, Move, turns steering and
// pedals into steer angles and motor and brake torques on the wheel colliders, and runs the gearbox (a
// gear and the normalised engine speed Revs), traction control, the top-speed cap, downforce and the
// steer helper. Wheels 0 and 1 are the steered front wheels, 2 and 3 the rear (handbrake) wheels; further
// wheels only take part in four-wheel drive, braking and animation.
//
// CurrentSpeed and the gearbox use miles per hour; the speed cap uses the car's own unit.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/traffic/car/CarDriveType.h"
#include "game/traffic/car/ISoundableCar.h"
#include "game/traffic/car/IVehicleAnimator.h"
#include "game/traffic/car/IVehicleController.h"
#include "game/traffic/car/SpeedType.h"
#include "game/vehicles/effects/IHandbrakeVehicle.h"
#include "game/vehicles/effects/WheelEffects.h"

namespace game {

class CarController : public engine::MonoBehaviour,
                      public ISoundableCar,
                      public IHandbrakeVehicle,
                      public IVehicleController,
                      public IVehicleAnimator {
public:
    static constexpr float MphPerMetrePerSecond = 2.23693629f;
    static constexpr float KphPerMetrePerSecond = 3.6f;

    CarController();

    float BrakeInput() const { return brakeInput; }
    float HandbreakInput() override { return handbreakInput; }
    float Revs() const { return revs; }
    float AccelInput() const { return accelInput; }
    bool OptimizedForAI() const { return optimizedForAI; }
    float CurrentSteerAngle() const { return m_SteerAngle; }
    // Miles per hour, whatever the speed type.
    float CurrentSpeed() const;
    float MaxSpeed() const { return m_Topspeed; }
    float MaxSteer() const { return m_MaximumSteerAngle; }
    int GearNum() const { return m_GearNum; }
    float CurrentTorque() const { return m_CurrentTorque; }
    const std::vector<engine::Ref<engine::WheelCollider>>& WheelColliders() const { return m_WheelColliders; }
    const std::vector<engine::Ref<WheelEffects>>& GetWheelEffects() const { return m_WheelEffects; }

    // ISoundableCar
    float GetRevs() override { return revs; }
    float GetAccelerationInput() override { return accelInput; }
    // IVehicleController
    void Move(float steering, float accel, float footbrake, float handbrake) override;
    void SetOptimizedForAI(bool value) override { optimizedForAI = value; }
    void UpdateOldRotation() override;
    void SteerHelper() override;
    bool MoveEachFrame() override { return false; }
    // IVehicleAnimator
    void Animate(float deltaTime) override;
    bool Animated() override { return animated; }
    void SetAnimated(bool value) override;

    void SetNewSpeed(float newSpeed) { m_Topspeed = newSpeed; }

    void Awake() override;
    void Start() override;

    static void Describe(engine::TypeBuilder<CarController>& t);

    // Editor-set
    CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
    std::vector<engine::Ref<engine::WheelCollider>> m_WheelColliders;
    std::vector<engine::Ref<engine::GameObject>> m_WheelMeshes;
    std::vector<engine::Ref<WheelEffects>> m_WheelEffects;
    engine::Vector3 m_CentreOfMassOffset;
    float m_MaximumSteerAngle = 0.0f;
    float m_SteerHelper = 0.0f;
    float m_TractionControl = 0.0f;
    float m_FullTorqueOverAllWheels = 0.0f;
    float m_ReverseTorque = 0.0f;
    float m_MaxHandbrakeTorque = 0.0f;
    float m_Downforce = 100.0f;
    SpeedType m_SpeedType = SpeedType::MPH;
    float m_Topspeed = 200.0f;
    int NoOfGears = 5;
    float m_RevRangeBoundary = 1.0f;
    float m_SlipLimit = 0.0f;
    float m_BrakeTorque = 0.0f;
    bool animated = true;

private:
    void ApplyDrive(float accel, float footbrake);
    void CapSpeed();
    void AddDownForce();
    void TractionControl();
    void AdjustTorque(float forwardSlip);
    void GearChanging();
    void CalculateGearFactor();
    void CalculateRevs();
    // |CurrentSpeed / MaxSpeed|, 0 without a top speed.
    float SpeedFactor() const;
    engine::WheelCollider* Wheel(size_t index) const;
    engine::Rigidbody* WheelBody() const;
    float ForwardSpeed() const;

    float brakeInput = 0.0f;
    float handbreakInput = 0.0f;
    float revs = 0.0f;
    float accelInput = 0.0f;
    bool optimizedForAI = false;
    float m_SteerAngle = 0.0f;
    int m_GearNum = 0;
    float m_GearFactor = 0.0f;
    float m_OldRotation = 0.0f;
    float m_CurrentTorque = 0.0f;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    std::vector<engine::Vector3> initialWheelPositions;
    std::vector<engine::Quaternion> initialWheelRotations;
};

}  // namespace game
