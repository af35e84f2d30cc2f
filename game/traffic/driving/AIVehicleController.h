// AIVehicleController: the recovery of a traffic car. When the lane follower reports that it is stuck, or
// the stuck manager an immobile obstacle while the car waits, it sends the car in target driving toward the
// lane point 20 m ahead, and back to lane following once the car is near its lane again. It also makes the
// car's seeker known to the traffic registry, so that other cars see it.
#pragma once

#include "game/ai/framework/AbstractAIScript.h"

namespace game {

class AIVehicleModesHandler;
class CurveVehicleController;
class RoadSeeker;
class TargettingVehicleController;
class VehicleStuckManager;
class VehiclesManager;

class AIVehicleController : public AbstractAIScript {
public:
    // How far ahead along the lane a recovery drives.
    static constexpr float RecoveryDistance = 20.0f;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<AIVehicleController>& t) { t.Base<AbstractAIScript>(); }

private:
    void OnStuck() { OnImobileObstacle(); }
    void OnImobileObstacle();
    void OnCloseToRoute();

    // Collaborators found at creation
    engine::Ref<AIVehicleModesHandler> aiModesHandler;
    engine::Ref<CurveVehicleController> curveController;
    engine::Ref<TargettingVehicleController> targettingController;
    engine::Ref<RoadSeeker> seeker;
    engine::Ref<VehicleStuckManager> stuckManager;
    engine::Ref<VehiclesManager> vehiclesManager;
};

}  // namespace game
