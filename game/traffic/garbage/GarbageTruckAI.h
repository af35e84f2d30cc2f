// GarbageTruckAI: a garbage truck in AI traffic empties dumpsters on its way. Every 2 seconds it looks for a
// full dumpster whose AI point lies within 20 metres ahead on its way, reserves it, drives to that point,
// then to the lifting place in front of it, manoeuvres and lines up, lifts and empties it with the truck's
// machine, backs away and returns to lane driving. It gives a dumpster up after 90 seconds; what it empties
// counts for no job. Works only while the AI drives; a player who takes the wheel stops all of it and frees
// the dumpster.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class AIPointController;
class AIVehicleModesHandler;
class CarController;
class ContainerDetectorController;
class ContainerParameters;
class GarbageTruckManager;
class ManualVehicleController;
class SkidBrake;
class TargettingVehicleController;
class VehicleModesHandler;

class GarbageTruckAI : public engine::MonoBehaviour {
public:
    engine::Transform* Target() const;
    void SetTarget(engine::Transform* target);
    AIPointController* ActualAIPoint() const { return actualAIPoint.get(); }
    bool Collecting() const { return collecting; }

    void FindTarget();
    void GoBack();
    void StartCollect();
    void StopCollect();
    void ResetParameters();
    void CheckOtherDumpster();
    void CheckDistanceAndRotation();
    void RotateToDumpster();
    void GoTarget();
    void Reversing();
    void SetManualController();
    void ClearManualNavigate();
    void StayAINavigate();
    // Fixed inputs for a control wired in the editor.
    void GoFront() { Manual(1, 0); }
    void GoFrontRight() { Manual(1, 1); }
    void GoFrontLeft() { Manual(1, -1); }
    void GoBackRight() { Manual(-1, 1); }
    void GoBackLeft() { Manual(-1, -1); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<GarbageTruckAI>&) {}

private:
    void Manual(float vertical, float horizontal);
    // Frees the reserved dumpster's AI point, if any.
    void ReleasePoint();
    float HorizontalDistance(const engine::Transform* target) const;
    float AngleTo(const engine::Transform* target) const;
    bool TargetIsFinish() const;
    void ForceBrake(float seconds);
    // Runs the lift StartCollect asked for once the truck stands.
    void LiftWhenStanding();

    // Collaborators found at creation
    engine::Ref<VehicleModesHandler> vehicleModesHandler;
    engine::Ref<AIVehicleModesHandler> aiVehicleModesHandler;
    engine::Ref<ManualVehicleController> manualVehicleController;
    engine::Ref<TargettingVehicleController> targettingVehicleController;
    engine::Ref<CarController> carCtrl;
    engine::Ref<SkidBrake> skidBrake;
    engine::Ref<GarbageTruckManager> garbageTruckManager;
    engine::Ref<ContainerDetectorController> containerDetector;
    engine::Ref<engine::Rigidbody> body;
    std::vector<engine::Ref<engine::GameObject>> containers;

    // Runtime state
    DurationTimer actionDumpsterTimer;
    DurationTimer checkDumpsterTimer;
    DurationTimer liftingDumpsterTimer;
    DurationTimer reversingTimer;
    DurationTimer backingTimer;
    engine::Ref<AIPointController> actualAIPoint;
    // A point was chosen and not yet given up (the handle alone cannot tell a destroyed point from none).
    bool hasPoint = false;
    bool collecting = false;
    bool canMove = true;
    // A lift asked for while the truck still rolled, and the dumpster it is for.
    bool liftPending = false;
    engine::Ref<ContainerParameters> liftContainer;
    float defaultTopSpeed = 0.0f;
};

}  // namespace game
