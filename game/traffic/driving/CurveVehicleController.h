// CurveVehicleController: the AI driver of traffic. In each physics step it keeps the car on its lane with
// the road seeker, picks a target speed from the speed limits of this segment and the next (zero before a
// junction it may not enter and at a dead end), brakes for the car ahead, sharp heading errors and large
// sideways offsets, steers toward the lane centre with a gain that falls with speed, snaps the heading onto
// the lane on straight stretches, and lets the car sleep while it waits. It sends the car new inputs only
// when they change (or every 2 s).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"
#include "game/core/services/FrameCounter.h"
#include "game/traffic/driving/StuckSensor.h"

namespace engine {
class Rigidbody;
}

namespace game {

class AICarBoxSensor;
class IVehicleController;
class RoadSeeker;
class SkidBrake;
class VehicleStuckManager;

class CurveVehicleController : public AbstractAIScript {
public:
    static constexpr float MinSlowSpeedAngle = 40.0f;
    static constexpr float MinSlowSpeedRouteDistance = 2.5f;
    static constexpr float UpdateInterval = 2.0f;
    static constexpr float MaxStraightOffset = 0.35f;
    static constexpr float MaxStraightAngle = 1.5f;
    static constexpr float MinStraightAngle = 1.5f;
    static constexpr float MaxRouteOffset = 0.2f;
    // The car ahead is braked for within this distance.
    static constexpr float NextVehicleDistance = 20.0f;

    CurveVehicleController() : controlUpdateTimer(true) {}
    CurveVehicleController(const CurveVehicleController& other);

    // Raised when the car has kept the throttle on without moving.
    Event<> OnStuck;

    // Editor-set
    float expectedSpeed = 25.0f;
    float slowSpeed = 6.0f;
    float speedChangeFactor = 0.5f;
    float targetAngleFactor = 30.0f;
    float steerSmoothnes = 20.0f;
    float minSteerAdjustSpeed = 1.5f;
    float maxSteerAdjustSpeed = 25.0f;
    float minSteerAdjustCoeff = 0.2f;

    void TryInvokeDistantStuck() { OnStuck.Raise(); }
    // The target speed for the distance left on the segment (z) before the next segment's limit.
    float GetTargetSpeed(const engine::Vector3& remain) const;
    // The heading relative to the lane (degrees) that brings the car back to the lane centre.
    float GetAllowedAngle(const engine::Vector3& remain, float steerCoeff) const;
    // The steering gain at a forward speed.
    float SteerCoefficient(float speed) const;
    void UpdateNextVehicle();
    void UpdateVehicleController(float v, float h, float brakeInput);

    bool Sleeping() const { return sleeping; }
    bool DrivingStraight() const { return drivingStraight; }
    engine::GameObject* NextVehicle() const { return nextVehicle.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<CurveVehicleController>& t);

private:
    void WakeUp();
    void SnapHeading();
    float NextDistance();

    // Collaborators found at creation
    engine::Ref<engine::Rigidbody> body;
    IVehicleController* vehicleController = nullptr;
    engine::Ref<engine::Component> vehicleControllerComponent;
    engine::Ref<RoadSeeker> roadSeeker;
    engine::Ref<VehicleStuckManager> stuckManager;
    engine::Ref<AICarBoxSensor> boxSensor;
    engine::Ref<SkidBrake> skidBrake;

    // Runtime state
    float lastVerticalInput = 999.0f;
    float lastHorizontalInput = 999.0f;
    float lastBrakeInput = 999.0f;
    bool drivingStraight = false;
    DurationTimer controlUpdateTimer;
    DurationTimer preventStuckEventTimer;
    StuckSensor stuckSensor;
    engine::Ref<engine::GameObject> nextVehicle;
    FrameCounter nextVehicleFrameCounter{40, 40};
    FrameCounter sleepCounter{75, 0};
    FrameCounter updateSeekerCounter{5, 5};
    bool sleeping = false;
};

}  // namespace game
