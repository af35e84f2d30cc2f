// TargettingVehicleController: drives an AI car to a target object or point outside lane following. It
// steers by the signed angle to the target, avoids obstacles with the six navigation rays, backs up for a
// while when blocked ahead or stuck, and slows down near obstacles and in turns. Inputs go to the car only
// when they change noticeably or every ForceControlInterval seconds; in between only the steer helper runs.
// In the lane modes the target point slides ahead along the seeker's lane and OnCloseToRoute is raised
// while the car is back near its lane.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"
#include "game/core/services/FrameCounter.h"
#include "game/traffic/car/IVehicleController.h"
#include "game/traffic/driving/CarNavigationRaycasts.h"
#include "game/traffic/driving/SkidBrake.h"
#include "game/traffic/driving/StuckSensor.h"
#include "game/traffic/driving/TargetMode.h"
#include "game/traffic/driving/VehicleStuckManager.h"
#include "game/traffic/roads/RoadSeeker.h"

namespace game {

class RoadSegment;
class TrafficRoute;

class TargettingVehicleController : public AbstractAIScript {
public:
    static constexpr float ForceControlInterval = 2.0f;
    static constexpr float SharpAngle = 30.0f;
    static constexpr float SlowAngle = 30.0f;
    static constexpr float CloseToRouteDistance = 5.0f;

    Event<> OnCloseToRoute;

    bool HasTarget() const { return hasTarget; }
    engine::GameObject* TargetTransform() const { return targetTransform.get(); }
    engine::Vector3 Target() const { return target; }
    game::TargetMode TargetMode() const { return targetMode; }

    // A point; the lane is next consulted 13 steps later. The route and segment are not used.
    void SetTarget(const engine::Vector3& targetPoint, game::TargetMode mode,
                   TrafficRoute* targetRoute = nullptr, RoadSegment* targetSegment = nullptr);
    void SetTarget(engine::GameObject* targetObject);
    void ClearTarget();

    // Steering around what the rays see ahead; slowDown when it must brake hard as well.
    float GetForwardSteer(float signedAngle, float speed, bool& slowDown);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<TargettingVehicleController>& t);

    // Editor-set
    float expectedSpeed = 14.0f;
    float slowSpeed = 6.0f;
    float reverseDuration = 2.5f;
    float reverseSteerPerMinute = 30.0f;

private:
    void Initialize();
    bool RayHit(ClimbRaycast CarNavigationRaycasts::*ray);
    float RayDistance(ClimbRaycast CarNavigationRaycasts::*ray);
    void ConsultLane();
    void CheckCloseToRoute();
    engine::Vector3 SeekerReferencePosition() const;

    bool hasTarget = false;
    engine::Ref<engine::GameObject> targetTransform;
    engine::Vector3 target;
    game::TargetMode targetMode = game::TargetMode::Default;

    engine::Ref<engine::Rigidbody> body;
    engine::Ref<IVehicleController> vehicleController;
    engine::Ref<CarNavigationRaycasts> raycasts;
    engine::Ref<SkidBrake> skidBrake;
    engine::Ref<RoadSeeker> roadSeeker;
    engine::Ref<VehicleStuckManager> stuckManager;
    bool initialized = false;

    float lastVerticalInput = 999.0f;
    float lastHorizontalInput = 999.0f;
    float lastHandbrakeInput = 999.0f;
    float reverseHorizontalInput = 0.0f;
    float escapeDirection = 0.0f;
    DurationTimer forceControlTimer{true};
    DurationTimer reverseTimer{true};
    StuckSensor stuckSensor;
    FrameCounter updateSeekerCounter{12, 0};
};

}  // namespace game
