/*
 * Drives a traffic car along its lane. Each physics step takes the remaining way from the road
 * seeker, derives a target speed, and turns the gap ahead, the heading and the sideways offset
 * into throttle, brake and steering. A standing car with no reason to move goes to sleep and is
 * then checked only on some steps until it may go on. Inputs pass through UpdateVehicleController,
 * which remembers them so that unchanged ones need not be sent in every step.
 */
#include "game/traffic/driving/CurveVehicleController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/traffic/car/IVehicleController.h"
#include "game/traffic/driving/AICarBoxSensor.h"
#include "game/traffic/driving/SkidBrake.h"
#include "game/traffic/driving/VehicleStuckManager.h"
#include "game/traffic/roads/RoadSeeker.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/TrafficRoute.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void CurveVehicleController::Describe(engine::TypeBuilder<CurveVehicleController>& t) {
    t.Base<AbstractAIScript>();
    engine::Field(t, "expectedSpeed", &CurveVehicleController::expectedSpeed);
    engine::Field(t, "slowSpeed", &CurveVehicleController::slowSpeed);
    engine::Field(t, "speedChangeFactor", &CurveVehicleController::speedChangeFactor);
    engine::Field(t, "targetAngleFactor", &CurveVehicleController::targetAngleFactor);
    engine::Field(t, "steerSmoothnes", &CurveVehicleController::steerSmoothnes);
    engine::Field(t, "minSteerAdjustSpeed", &CurveVehicleController::minSteerAdjustSpeed);
    engine::Field(t, "maxSteerAdjustSpeed", &CurveVehicleController::maxSteerAdjustSpeed);
    engine::Field(t, "minSteerAdjustCoeff", &CurveVehicleController::minSteerAdjustCoeff);
}

// Copies only the editor-set tuning. Collaborators, timers, counters and the sleep state start
// fresh, because they belong to the other car; Awake and OnEnable fill them for this one.
CurveVehicleController::CurveVehicleController(const CurveVehicleController& other)
    : AbstractAIScript(other),
      expectedSpeed(other.expectedSpeed),
      slowSpeed(other.slowSpeed),
      speedChangeFactor(other.speedChangeFactor),
      targetAngleFactor(other.targetAngleFactor),
      steerSmoothnes(other.steerSmoothnes),
      minSteerAdjustSpeed(other.minSteerAdjustSpeed),
      maxSteerAdjustSpeed(other.maxSteerAdjustSpeed),
      minSteerAdjustCoeff(other.minSteerAdjustCoeff),
      controlUpdateTimer(true) {}

void CurveVehicleController::Awake() {
    engine::GameObject* root = ComponentsRoot();
    body = CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(root);
    if (root)
        if (auto* controller = root->GetComponent<IVehicleController>()) {
            vehicleController = controller;
            // The cast gives null when the controller is not a component, and FixedUpdate then
            // does nothing.
            vehicleControllerComponent = dynamic_cast<engine::Component*>(controller);
        }
    roadSeeker = CustomUnityExtensions::GetComponentSafe<RoadSeeker>(gameObject());
    stuckManager = CustomUnityExtensions::GetComponentSafe<VehicleStuckManager>(gameObject());
    boxSensor = CustomUnityExtensions::GetComponentInChildrenSafe<AICarBoxSensor>(root, true);
    skidBrake = gameObject()->GetComponent<SkidBrake>();
}

void CurveVehicleController::OnEnable() {
    controlUpdateTimer.FakeDone(UpdateInterval);
    // For the first 2 s after being enabled no stuck report is raised, which gives the car time to
    // get moving, for example after a recovery.
    preventStuckEventTimer.Run(2.0f);
    stuckSensor.Clear();
    updateSeekerCounter.PrepareToTrueFetch();
}

void CurveVehicleController::OnDisable() {
    // A car disabled in its sleep would otherwise still be marked as sleeping when it is enabled
    // again.
    if (sleeping)
        WakeUp();
}

void CurveVehicleController::WakeUp() {
    sleeping = false;
    if (stuckManager)
        stuckManager->MarkWakeUp();
}

// Picks the speed allowed here, t, unless the next limit n is lower. Then the speed falls toward n
// as the remaining way shrinks: with t = 10, n = 4 and a factor of 0.5, 6 m before the end gives 4
// + 3 = 7.
float CurveVehicleController::GetTargetSpeed(const Vector3& remain) const {
    const float t = roadSeeker->GetTresholdSpeed(expectedSpeed);
    const float n = roadSeeker->GetNextTresholdSpeed(expectedSpeed);
    if (n >= t)
        return t;
    const float c = Mathf::Clamp(n + remain.z * speedChangeFactor, n, t);
    if (c >= 1.0f)
        return c;
    // A result below 1 m/s would stop the car short of the end, so it creeps at 1 until less than
    // 1 m remains and then gets 0.
    return remain.z >= 1.0f ? 1.0f : 0.0f;
}

// Gives the heading, in degrees from the lane, that leads the car back to it. Within
// MaxRouteOffset the answer is 0; beyond that only the excess counts. An excess of 1 m with a
// factor of 10 and a coefficient of 1 gives -10, and an excess to the other side gives +10.
float CurveVehicleController::GetAllowedAngle(const Vector3& remain, float steerCoeff) const {
    if (std::fabs(remain.x) < MaxRouteOffset)
        return 0.0f;
    return Mathf::Clamp(-targetAngleFactor * (remain.x - MaxRouteOffset * Mathf::Sign(remain.x)) * steerCoeff,
                        -80.0f, 80.0f);
}

// Weakens the steering as speed rises. With speeds 5 and 15 and a minimum of 0.4, a car at 10 m/s
// gets halfway between 0.4 and 1, that is 0.7. With equal limits the middle branch is not reached,
// so nothing is divided by zero.
float CurveVehicleController::SteerCoefficient(float speed) const {
    if (speed > maxSteerAdjustSpeed)
        return minSteerAdjustCoeff;
    if (speed > minSteerAdjustSpeed)
        return Mathf::Lerp(minSteerAdjustCoeff, 1.0f,
                           (maxSteerAdjustSpeed - speed) / (maxSteerAdjustSpeed - minSteerAdjustSpeed));
    return 1.0f;
}

void CurveVehicleController::UpdateNextVehicle() {
    RoadSeeker* nextSeeker = nullptr;
    nextVehicle = roadSeeker->GetNextVehicle(nextSeeker);
    const bool sameSegment = nextSeeker && nextSeeker->RoadSegment() == roadSeeker->RoadSegment();
    // The route reservation is given up only while this car sleeps behind a vehicle on its own
    // segment.
    roadSeeker->EnableRouteReservation(!(sleeping && sameSegment));
}

void CurveVehicleController::UpdateVehicleController(float v, float h, float brakeInput) {
    // FixedUpdate compares its new inputs with these, so they must be stored at each sending.
    lastVerticalInput = v;
    lastHorizontalInput = h;
    lastBrakeInput = brakeInput;
    if (vehicleController && vehicleControllerComponent)
        vehicleController->Move(h, v, brakeInput, 0.0f);
    controlUpdateTimer.Run(UpdateInterval);
}

float CurveVehicleController::NextDistance() {
    // Stands for a free road. The distance below is a straight line between the two objects, not a
    // length along the lane.
    if (!nextVehicle)
        return 999.0f;
    return Vector3::Distance(nextVehicle->transform()->position(), ComponentsRoot()->transform()->position());
}

void CurveVehicleController::SnapHeading() {
    engine::Transform* root = ComponentsRoot()->transform();
    const RoadSegment* segment = roadSeeker->RoadSegment();
    const TrafficRoute* lane = roadSeeker->Route();
    if (!segment || !lane)
        return;
    Vector3 euler = root->eulerAngles();
    // Only the yaw is replaced, so pitch and roll from the ground stay. On a segment with yaw 90,
    // a lane of the other polarity gives 270.
    euler.y = segment->transform()->eulerAngles().y +
              (lane->polarity == TrafficRoutePolarity::Positive ? 0.0f : 180.0f);
    root->SetEulerAngles(euler);
}

void CurveVehicleController::FixedUpdate() {
    // Without a lane there is nothing to follow.
    if (!body || !roadSeeker || !roadSeeker->Route() || !roadSeeker->RoadSegment() || !vehicleController ||
        !vehicleControllerComponent)
        return;
    // A service car's forced brake holds the car on its lane, as it does in the other AI modes; the next
    // step after it sends fresh inputs.
    if (skidBrake && skidBrake->IsBreaking()) {
        vehicleController->Move(0.0f, 0.0f, -1.0f, 1.0f);
        // No computed throttle equals 999, so the first step after the brake is sure to send its
        // inputs.
        lastVerticalInput = 999.0f;
        stuckSensor.Clear();
        return;
    }
    if (sleeping && !sleepCounter.Fetch())
        return;
    engine::Transform* root = ComponentsRoot()->transform();
    const float speed = root->InverseTransformDirection(body->velocity()).z;
    const float abs = std::fabs(speed);
    Vector3 remain = roadSeeker->GetSegmentRemainDistance();
    // A negative remain.z means the segment's end has been passed, so the seeker is updated at
    // once, without waiting for the counter. A sleeping car updates at each check, since its
    // checks are already rare.
    if (updateSeekerCounter.Fetch() || remain.z < 0.0f || sleeping)
        remain = roadSeeker->UpdateStates(remain);
    const float target = GetTargetSpeed(remain);
    const bool boxHit = boxSensor && boxSensor->Hit();

    bool measured = false;
    if (sleeping) {
        // A push above 0.05 m/s wakes the car. Falling asleep needs less than 0.01, and the gap
        // between the two keeps it from switching back and forth.
        bool wake = abs > 0.05f;
        if (!wake) {
            UpdateNextVehicle();
            nextVehicleFrameCounter.Reset();
            measured = true;
            // Otherwise it wakes only when it may drive and the box ahead is empty.
            wake = target != 0.0f && !boxHit;
        }
        if (!wake) {
            if (stuckManager)
                stuckManager->MarkSleeping();
            return;
        }
        WakeUp();
    } else {
        if (abs < 0.01f && (target == 0.0f || boxHit)) {
            sleepCounter.Reset();
            sleeping = true;
            stuckSensor.Clear();
            if (stuckManager)
                stuckManager->MarkSleeping();
            // Full brake is the last input sent before sleep. Sleeping steps send nothing, so this
            // one has to hold the car.
            UpdateVehicleController(0.0f, 0.0f, -1.0f);
            return;
        }
        if (!preventStuckEventTimer.InProgress() && stuckSensor.Stuck()) {
            // Cleared before the event, so the same stall is not reported twice. The step ends
            // here because a listener may have changed the driving mode.
            stuckSensor.Clear();
            OnStuck.Raise();
            return;
        }
    }

    // Full inputs are not needed to follow a speed: below the target it drives with 0.8, otherwise
    // it brakes with 0.4.
    float vertical = speed < target ? 0.8f : 0.0f;
    float brake = speed < target ? 0.0f : -0.4f;
    // Fetch comes first so that the counter advances even when the waking check above has already
    // looked for the next vehicle.
    if (nextVehicleFrameCounter.Fetch() && !measured)
        UpdateNextVehicle();
    const float nextDistance = NextDistance();
    const float angle = roadSeeker->GetDistanceAngle(root->forward());

    // A close vehicle, a large angle or a large offset brakes only down to slowSpeed, so the car
    // can still creep and turn back to its lane. Something in the box brakes at any speed.
    if (((nextDistance < NextVehicleDistance || std::fabs(angle) > MinSlowSpeedAngle ||
          std::fabs(remain.x) > MinSlowSpeedRouteDistance) &&
         speed > slowSpeed) ||
        boxHit) {
        vertical = 0.0f;
        brake = -1.0f;
    } else if (std::fabs(target - speed) < 0.3f) {
        vertical = 0.0f;
        brake = 0.0f;
    }

    bool force = false;
    float steering = 0.0f;
    if (drivingStraight) {
        if (std::fabs(remain.x) > MaxStraightOffset || std::fabs(angle) > MaxStraightAngle) {
            drivingStraight = false;
            // The heading was set directly while driving straight. Storing the yaw now keeps the
            // SteerHelper call at the end of this step from taking that as a turn.
            vehicleController->UpdateOldRotation();
        } else if (std::fabs(angle) < MaxStraightAngle) {
            SnapHeading();
        }
    } else if (std::fabs(angle) < MinStraightAngle && std::fabs(remain.x) < MaxStraightOffset) {
        drivingStraight = true;
        SnapHeading();
        // The wheels may still be turned by less than the 0.08 threshold below, so the zero
        // steering is sent regardless.
        force = true;
    } else {
        const float coeff = SteerCoefficient(speed);
        const float allowed = GetAllowedAngle(remain, coeff);
        float s = 0.0f;
        if (angle < allowed)
            s = Mathf::Lerp(0.0f, 1.0f, (allowed - angle) / steerSmoothnes);
        else if (angle > allowed)
            s = Mathf::Lerp(0.0f, -1.0f, (angle - allowed) / steerSmoothnes);
        // Steering grows with the error: allowed -10, angle -4 and a smoothness of 30 give s =
        // -0.2, and a coefficient of 0.7 makes that -0.14.
        steering = coeff * s;
    }

    stuckSensor.Update(vertical, abs);
    // Move is skipped while nothing relevant changes. Steering going from 0.10 to 0.15 waits for
    // the timer, whereas 0.20 is sent at once.
    if (force || vehicleController->MoveEachFrame() || vertical != lastVerticalInput ||
        brake != lastBrakeInput || std::fabs(lastHorizontalInput - steering) > 0.08f ||
        controlUpdateTimer.Done())
        UpdateVehicleController(vertical, steering, brake);
    // Runs even in steps without Move, because the heading needs correcting in each step of a
    // turn. On the straight SnapHeading does that work.
    if (!drivingStraight)
        vehicleController->SteerHelper();
}

}  // namespace game
