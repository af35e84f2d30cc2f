// TakeOffAirTraffic: a plane that waits at the start of its spline while its passengers, spawned at the
// route's spawn points, run to it (each one boards, leaving the street, within 10 m of it); after
// `waitForPassengers` seconds the rest stay behind and it takes off along the spline.
#pragma once

#include <vector>

#include "game/core/services/DurationTimer.h"
#include "game/core/services/FloatRange.h"
#include "game/vehicles/airtraffic/AirTraffic.h"

namespace game {

class HumanSpawner;
class NavmeshWalker;
class SpawnPoint;

class TakeOffAirTraffic : public AirTraffic {
public:
    static constexpr float BoardingDistance = 10.0f;

    bool spawnPassengers = true;
    float waitForPassengers = 20.0f;
    float maxPassengerSpawnDistance = 100.0f;
    FloatRange passengerSpawnDelay{0.5f, 1.0f};

    bool Boarding() const { return takeOffTimer.Running(); }
    const std::vector<engine::Ref<NavmeshWalker>>& Passengers() const { return passengers; }
    int AgentsToSpawn() const { return agentsToSpawn; }
    int Boarded() const { return boarded; }

    static void Describe(engine::TypeBuilder<TakeOffAirTraffic>& t);

protected:
    void OnInitialize() override;
    void OnRun() override;
    void OnStop() override;
    void OnUpdate(float deltaTime) override;

private:
    void SpawnPassenger();
    void StopPassengers();

    engine::Ref<HumanSpawner> spawner;
    std::vector<engine::Ref<SpawnPoint>> spawnPoints;
    int agentsToSpawn = 0;
    int boarded = 0;
    DurationTimer takeOffTimer;
    DurationTimer spawnTimer;
    std::vector<engine::Ref<NavmeshWalker>> passengers;
};

}  // namespace game
