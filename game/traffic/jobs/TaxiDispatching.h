// TaxiDispatching: the passenger job of a taxi, an ambulance or a bus the player drives. 4 seconds after he
// takes the wheel (and after each job) a customer waits at a spot more than 100 metres away; once he has got
// in, the job names his destination (the hospital for a patient) with a fare and a time that grow with the
// distance; he gets out there and the fare is paid.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/DurationTimer.h"
#include "game/traffic/jobs/TaxiType.h"

namespace game {

class MissionManager;
class TaxiSpot;
class TaxiSpots;
class VehicleComponents;
class VehicleModesHandler;

class TaxiDispatching : public engine::MonoBehaviour {
public:
    static constexpr float OrderDelay = 4.0f;
    static constexpr float DestinationDelay = 2.0f;
    static constexpr float OrderTime = 120.0f;

    // The fare and the time for a ride of d metres.
    static int RewardFor(float d);
    static float TimeFor(float d);

    std::string GetJobText(bool isStart) const;
    void SetMapTarget(int key, const TaxiSpot* spot);
    int MissionKey() const { return missionKey; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<TaxiDispatching>& t);

    // Editor-set
    TaxiType type = TaxiType::Taxi;

private:
    engine::Ref<VehicleModesHandler> vehicleModesHandler;
    engine::Ref<VehicleComponents> vehicleComponents;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<TaxiSpots> taxiSpots;
    engine::Ref<MissionManager> missionManager;
    DurationTimer orderTimer;
    DurationTimer setDestinationTimer;
    int missionKey = -1;
};

}  // namespace game
