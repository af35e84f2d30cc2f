// FiretruckDispatching: the fire job of a fire truck the player drives. 4 seconds after he takes the wheel
// (and after each job) a half-wrecked car burns on a road at least 200 metres away, marked on the map; the
// reward and the time grow with the distance. Putting the fire out pays; the countdown, leaving the truck
// more than 30 metres behind, dying or another job fails it.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class FireManager;
class Health;
class MissionManager;
class VehicleModesHandler;
class VehicleSpawner;

class FiretruckDispatching : public engine::MonoBehaviour {
public:
    static constexpr float OrderDelay = 4.0f;
    static constexpr float MinimalDistance = 200.0f;
    static constexpr float MaxPlayerDistance = 30.0f;
    static constexpr int TextId = 5009;

    // The job's reward and countdown for a fire d metres away.
    static int RewardFor(float d);
    static float TimeFor(float d);

    void AbortMission();
    bool IsTargeted() const { return isTargeted; }
    FireManager* TargetFire() const { return targetFireManager.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<FiretruckDispatching>&) {}

private:
    void OnMissionStopped();

    engine::Ref<VehicleModesHandler> vehicleModesHandler;
    engine::Ref<VehicleSpawner> vehicleSpawner;
    engine::Ref<MissionManager> missionManager;
    engine::Ref<Health> playerHealth;
    DurationTimer orderTimer;
    engine::Ref<FireManager> targetFireManager;
    bool isTargeted = false;
    int missionKey = -1;
};

}  // namespace game
