// TaxiStopperAIModule: the taxi passenger. He waits at the taxi spot, walks to the taxi's door when it
// stops nearby, rides, and gets out at the destination, completing the taxi job. The taxi spot fills the
// three job fields and switches the module on; the brain ends it when the taxi or the mission is gone.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/IResetable.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CarDriver;
class MissionManager;
class NavmeshWalker;
class TaxiSpots;
class VehicleHandleSensor;

class TaxiStopperAIModule : public AbstractAIScript, public IResetable {
public:
    static constexpr float PlayerLeaveDistance = 30.0f;
    static constexpr float StopDistance = 10.0f;
    static constexpr float StopSpeedKmh = 4.0f;

    // Set by the taxi spot.
    engine::Ref<engine::Transform> targetHandle;
    engine::Ref<engine::Rigidbody> carRigidbody;
    int missionKey = -1;

    void ResetStates() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<TaxiStopperAIModule>& t) { t.Base<AbstractAIScript>(); }

private:
    bool TaxiStoppedNear(const engine::Vector3& point) const;
    // Where the job's target spot is (where he waits, then where he goes); where he was placed without one.
    engine::Vector3 TargetSpotPosition() const;
    void ClearTaxi();

    // Collaborators found at creation
    engine::Ref<NavmeshWalker> walker;
    engine::Ref<CarDriver> carDriver;
    engine::Ref<VehicleHandleSensor> vehicleHandleSensor;
    engine::Ref<engine::GameObject> player;
    engine::Ref<MissionManager> missionManager;
    engine::Ref<TaxiSpots> taxiSpots;

    // Runtime state
    engine::Vector3 waitingSpot;
};

}  // namespace game
