/*
 * Each physics step turns the target into one set of inputs for the car. FixedUpdate first lets
 * ConsultLane move the target point, then derives throttle and brake from the angle and speed, and
 * then either backs up or takes the steering from GetForwardSteer. Later stages override earlier
 * ones, so the order matters: obstacle braking comes after the speed choice, and a held handbrake
 * overrides the brake at the moment of sending. The reverse timer, the stuck sensor and
 * escapeDirection carry decisions from one step to the next.
 */
#include "game/traffic/driving/TargettingVehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/MathHelper.h"
#include "game/traffic/roads/TrafficRoute.h"

namespace game {

namespace {
// Standing still the rays re-cast every 1.2 s; from this speed (m/s) on, every step.
constexpr float MaxRayDelay = 1.2f;
constexpr float RayEveryStepSpeed = 15.0f;
// Front middle ray distances: blocked while standing, an obstacle to steer around.
constexpr float BlockedDistance = 1.2f;
constexpr float CloseObstacleDistance = 2.5f;
}  // namespace

void TargettingVehicleController::Describe(engine::TypeBuilder<TargettingVehicleController>& t) {
    engine::Field(t, "expectedSpeed", &TargettingVehicleController::expectedSpeed);
    engine::Field(t, "slowSpeed", &TargettingVehicleController::slowSpeed);
    engine::Field(t, "reverseDuration", &TargettingVehicleController::reverseDuration);
    engine::Field(t, "reverseSteerPerMinute", &TargettingVehicleController::reverseSteerPerMinute);
}

void TargettingVehicleController::Awake() {
    Initialize();
}

// Both Awake and OnEnable call this, and the flag makes the second call do nothing. It is set
// before the lookups, so a failed lookup is not tried again.
void TargettingVehicleController::Initialize() {
    if (initialized)
        return;
    initialized = true;
    engine::GameObject* root = ComponentsRoot();
    if (root) {
        body = CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(root);
        vehicleController = root->GetComponent<IVehicleController>();
        if (!vehicleController)
            engine::Debug::LogError("TargettingVehicleController: no vehicle controller on '" + root->name() +
                                    "'.");
        raycasts = CustomUnityExtensions::GetComponentInChildrenSafe<CarNavigationRaycasts>(root, true);
    } else {
        engine::Debug::LogError("TargettingVehicleController '" + gameObject()->name() +
                                "' has no car above it.");
    }
    skidBrake = CustomUnityExtensions::GetComponentSafe<SkidBrake>(gameObject());
    roadSeeker = CustomUnityExtensions::GetComponentSafe<RoadSeeker>(gameObject());
    stuckManager = CustomUnityExtensions::GetComponentSafe<VehicleStuckManager>(gameObject());
}

void TargettingVehicleController::SetTarget(const engine::Vector3& targetPoint, game::TargetMode mode,
                                            TrafficRoute*, RoadSegment*) {
    // FixedUpdate prefers the object over the point, so an old object has to be dropped for the
    // new point to count.
    targetTransform = nullptr;
    hasTarget = true;
    target = targetPoint;
    targetMode = mode;
    updateSeekerCounter.Reset();
}

void TargettingVehicleController::SetTarget(engine::GameObject* targetObject) {
    targetTransform = targetObject;
    // A null object leaves the car without a target, and FixedUpdate then holds it with brake and
    // handbrake.
    hasTarget = static_cast<bool>(targetTransform);
    target = engine::Vector3::zero;
    targetMode = game::TargetMode::Default;
}

void TargettingVehicleController::ClearTarget() {
    hasTarget = false;
    targetTransform = nullptr;
    target = engine::Vector3::zero;
}

void TargettingVehicleController::OnEnable() {
    Initialize();
    forceControlTimer.Run(ForceControlInterval);
    stuckSensor.Clear();
}

void TargettingVehicleController::OnDisable() {
    if (stuckManager)
        stuckManager->ClearImobile();
}

// The member pointer selects one of the rays, so this helper and RayDistance serve them all.
// Without a raycasts component they report no hit, and the car drives as if the way were free.
bool TargettingVehicleController::RayHit(ClimbRaycast CarNavigationRaycasts::*ray) {
    return raycasts && (raycasts.get()->*ray).Hit(false);
}

float TargettingVehicleController::RayDistance(ClimbRaycast CarNavigationRaycasts::*ray) {
    return raycasts ? (raycasts.get()->*ray).GetHitDistance(false) : ClimbRaycast::NoHitDistance;
}

// Needs a road seeker; both callers check for one first.
engine::Vector3 TargettingVehicleController::SeekerReferencePosition() const {
    if (roadSeeker->referencePoint)
        return roadSeeker->referencePoint->transform()->position();
    return roadSeeker->transform()->position();
}

void TargettingVehicleController::ConsultLane() {
    // Fetch stands last so that the counter advances only in a lane mode with a seeker present.
    if (targetMode == game::TargetMode::Default || !roadSeeker || !updateSeekerCounter.Fetch())
        return;
    roadSeeker->UpdateStates();
    TrafficRoute* lane = roadSeeker->Route();
    RoadSegment* segment = roadSeeker->RoadSegment();
    if (!lane || !segment)
        return;
    // With 2.4 m left to the point it is replaced by one 5 m ahead, so the car does not catch up
    // with it.
    if (lane->GetRelativeDistance(*segment, target, SeekerReferencePosition()).z < 3.0f) {
        TrafficRoute* forwardLane = nullptr;
        RoadSegment* forwardSegment = nullptr;
        target = roadSeeker->GetForwardPosition(5.0f, forwardLane, forwardSegment);
    }
}

// The subscriber check comes first to spare the distance work when nobody listens. The event is
// raised again in each step that meets the conditions, so handlers must cope with repeats.
// RoadPoint also requires the reference point to be near the target itself.
void TargettingVehicleController::CheckCloseToRoute() {
    if (!OnCloseToRoute.HasSubscribers() || targetMode == game::TargetMode::Default || !roadSeeker ||
        !roadSeeker->RoadSegment())
        return;
    if (std::fabs(roadSeeker->GetSegmentRemainDistance().x) >= CloseToRouteDistance)
        return;
    if (targetMode == game::TargetMode::RoadPoint &&
        engine::Vector3::Distance(SeekerReferencePosition(), target) >= CloseToRouteDistance)
        return;
    OnCloseToRoute.Raise();
}

void TargettingVehicleController::FixedUpdate() {
    if (!body || !vehicleController)
        return;
    ConsultLane();

    engine::Transform* car = body->transform();
    const engine::Vector3 targetPosition =
        targetTransform ? targetTransform->transform()->position() : target;
    const engine::Vector3 toTarget = targetPosition - car->position();
    const float angle = engine::Vector3::Angle(car->forward(), toTarget);
    // Angle gives no side, so the sign comes from the target's local x: negative is left, positive
    // is right.
    const float signedAngle = car->InverseTransformPoint(targetPosition).x < 0.0f ? -angle : angle;

    // Full speed needs both the Default mode and a target within SlowAngle of the nose; the lane
    // modes stay at slowSpeed.
    const float desired =
        targetMode == game::TargetMode::Default && angle <= SlowAngle ? expectedSpeed : slowSpeed;
    const float speed = car->InverseTransformDirection(body->velocity()).z;
    const float absSpeed = std::fabs(speed);
    float vertical = speed < desired ? 0.8f : 0.0f;
    float brake = speed >= desired ? -1.0f : 0.0f;
    const bool braking = skidBrake && skidBrake->IsBreaking();
    const float handbrake = braking || !hasTarget ? 1.0f : 0.0f;

    if (raycasts)
        raycasts->SetDelay(engine::Mathf::Lerp(MaxRayDelay, 0.0f, speed / RayEveryStepSpeed));
    // Just below the desired speed the car coasts: at 5.8 with 6 desired, throttle and brake are
    // both 0. This keeps the throttle from flickering around the limit.
    if (std::fabs(desired - speed) < 0.3f || braking)
        vertical = 0.0f;

    // The InProgress test keeps a blocked car from restarting the timer in each step. Steering is
    // zeroed so that the car starts backing up straight.
    if (speed < 0.1f && !reverseTimer.InProgress() && RayHit(&CarNavigationRaycasts::frontMiddle) &&
        RayDistance(&CarNavigationRaycasts::frontMiddle) < BlockedDistance) {
        reverseTimer.Run(reverseDuration);
        reverseHorizontalInput = 0.0f;
    }
    if (stuckSensor.Stuck()) {
        stuckSensor.Clear();
        reverseTimer.Run(reverseDuration);
    }
    // Time spent reversing must not count as being stuck, or one manoeuvre could set off the next.
    if (reverseTimer.InProgress())
        stuckSensor.Clear();
    else
        stuckSensor.Update(vertical, absSpeed);

    float steering;
    if (reverseTimer.InProgress()) {
        if (MathHelper::HitProbabilityPerMinute(reverseSteerPerMinute, engine::Time::fixedDeltaTime()))
            reverseHorizontalInput = static_cast<float>(engine::Random::Range(-1, 1));
        // An obstacle behind stops the car; otherwise it is held to about 5 m/s backwards by light
        // braking.
        if (RayHit(&CarNavigationRaycasts::backMiddle)) {
            vertical = 0.0f;
            brake = -1.0f;
        } else if (speed < -5.0f) {
            vertical = 0.0f;
            brake = -0.3f;
        } else {
            vertical = -1.0f;
        }
        steering = reverseHorizontalInput;
    } else {
        bool slowDown = false;
        steering = GetForwardSteer(signedAngle, speed, slowDown);
        if (slowDown) {
            brake = -1.0f;
            vertical = 0.0f;
        }
        const float middle = RayDistance(&CarNavigationRaycasts::frontMiddle);
        const bool sideClose = RayDistance(&CarNavigationRaycasts::frontLeft0) < 0.4f ||
                               RayDistance(&CarNavigationRaycasts::frontRight0) < 0.4f;
        // With slowSpeed 6, an obstacle 2 m ahead brakes the car at 8 m/s but not at 5 m/s, which
        // leaves it room to creep around. Below BlockedDistance it brakes at any speed, and once
        // the car stands the reverse check above can take over.
        if ((RayHit(&CarNavigationRaycasts::frontMiddle) || sideClose) &&
            (middle < BlockedDistance || (middle < 3.0f && speed > slowSpeed))) {
            vertical = 0.0f;
            brake = -1.0f;
        }
    }

    if (stuckManager)
        stuckManager->UpdateStates(vertical, absSpeed);

    // Steering is compared with the value last sent, so slow drift adds up: after 0, 0.06 is held
    // back and 0.12 goes out. The initial 999 values make the first step send.
    if (vertical != lastVerticalInput || std::fabs(lastHorizontalInput - steering) > 0.1f ||
        handbrake != lastHandbrakeInput || forceControlTimer.Done()) {
        lastVerticalInput = vertical;
        lastHorizontalInput = steering;
        lastHandbrakeInput = handbrake;
        vehicleController->Move(steering, vertical, handbrake == 1.0f ? -1.0f : brake, handbrake);
        forceControlTimer.Run(ForceControlInterval);
    } else {
        vehicleController->SteerHelper();
    }

    CheckCloseToRoute();
}

float TargettingVehicleController::GetForwardSteer(float signedAngle, float speed, bool& slowDown) {
    slowDown = false;
    const bool m = RayHit(&CarNavigationRaycasts::frontMiddle);
    const bool l0 = RayHit(&CarNavigationRaycasts::frontLeft0);
    const bool l1 = RayHit(&CarNavigationRaycasts::frontLeft1);
    const bool r0 = RayHit(&CarNavigationRaycasts::frontRight0);
    const bool r1 = RayHit(&CarNavigationRaycasts::frontRight1);
    const float dl0 = RayDistance(&CarNavigationRaycasts::frontLeft0);
    const float dl1 = RayDistance(&CarNavigationRaycasts::frontLeft1);
    const float dr0 = RayDistance(&CarNavigationRaycasts::frontRight0);
    const float dr1 = RayDistance(&CarNavigationRaycasts::frontRight1);

    if (m && RayDistance(&CarNavigationRaycasts::frontMiddle) < CloseObstacleDistance) {
        const bool rightClear = !r0 && !r1;
        // A side is clear when neither ray hits, and still free when its hits are far enough off:
        // r0 at 5 m and r1 at 2.5 m leave the right free but not clear.
        const bool rightFree = rightClear || ((!r0 || dr0 > 4.0f) && (!r1 || dr1 > 2.0f));
        const bool leftClear = !l0 && !l1;
        const bool leftFree = leftClear || ((!l0 || dl0 > 4.0f) && (!l1 || dl1 > 2.0f));
        float result;
        // The side chosen earlier wins while it stays free, which stops the car from swinging
        // between sides. After that clear sides come before merely free ones, and the target's
        // side before the other. At -10 degrees with only the right clear, the car goes right,
        // since -10 is above -25.
        if (rightFree && escapeDirection > 0)
            result = 1;
        else if (leftFree && escapeDirection < 0)
            result = -1;
        else if (rightClear && signedAngle > 0)
            result = 1;
        else if (leftClear && signedAngle < 0)
            result = -1;
        else if (rightClear && signedAngle > -25)
            result = 1;
        else if (leftClear && signedAngle < 25)
            result = -1;
        else if (rightFree && signedAngle > 0)
            result = 1;
        else if (leftFree && signedAngle < 0)
            result = -1;
        else if (rightFree && signedAngle > -25)
            result = 1;
        else if (leftFree && signedAngle < 25)
            result = -1;
        else if (rightFree)
            result = 1;
        else if (leftFree)
            result = -1;
        else {
            const float l = std::min(dl0, dl1);
            const float r = std::min(dr0, dr1);
            // Neither side is free, so the roomier one is taken if it has over 0.8 m: l = 1.0 and
            // r = 1.5 give 1, while 0.5 and 0.6 give 0, straight on.
            result = r > l && r > 0.8f ? 1.0f : (l > 0.8f ? -1.0f : 0.0f);
            slowDown = speed > slowSpeed;
        }
        escapeDirection = result;
        return result;
    }
    // Something on the left pushes the car right unless both right rays hit too; the turn is
    // gentler while dl1 is over 1.5 m.
    if ((l0 || l1) && !(r0 && r1)) {
        escapeDirection = 1;
        return dl1 > 1.5f ? 0.6f : 1.0f;
    }
    // A middle hit beyond CloseObstacleDistance also lands here and steers left.
    if ((r0 || r1 || m) && !(l0 && l1)) {
        escapeDirection = -1;
        return dr1 > 1.5f ? -0.6f : -1.0f;
    }
    // Reached when no ray hits or when all four side rays do. Steering is then proportional to the
    // angle: 15 degrees give 0.5, and 30 or more give full lock.
    escapeDirection = 0;
    return engine::Mathf::Clamp(signedAngle / SharpAngle, -1.0f, 1.0f);
}

}  // namespace game
