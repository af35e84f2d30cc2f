// LandingAirTraffic: a plane landing along its spline; when it has stopped and the player is near, its
// passengers (as many as the pedestrian spawner keeps about) come out one by one and walk off. The run
// ends after the last one.
#pragma once

#include "engine/core/Coroutine.h"
#include "game/core/services/FloatRange.h"
#include "game/vehicles/airtraffic/AirTraffic.h"

namespace game {

class HumanSpawner;

class LandingAirTraffic : public AirTraffic {
public:
    bool spawnPassengers = true;
    float maxPassengerSpawnDistance = 100.0f;
    FloatRange passengerSpawnDelay{0.5f, 2.0f};

    bool SpawningPassengers() const { return spawnCoroutine.IsRunning(); }

    static void Describe(engine::TypeBuilder<LandingAirTraffic>& t);

protected:
    void OnInitialize() override;
    void OnStop() override;
    void OnAirplanePathFinished() override;

private:
    engine::IEnumerator SpawnPassengers(engine::Ref<engine::GameObject> plane);

    engine::Ref<HumanSpawner> humanSpawner;
    engine::Coroutine spawnCoroutine;
};

}  // namespace game
