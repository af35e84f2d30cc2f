/*
 * Lets passengers out of a plane once it has reached the end of its landing path.
 * OnAirplanePathFinished either ends the run at once or starts the SpawnPassengers coroutine,
 * which then ends it by clearing isRunning. OnStop cancels a coroutine that is still going.
 */
#include "game/vehicles/airtraffic/LandingAirTraffic.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "game/ai/pools/EnemyType.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/services/ServiceLocator.h"
#include "game/vehicles/airtraffic/AirplaneAIController.h"
#include "game/vehicles/airtraffic/PassengerChooser.h"

namespace game {

void LandingAirTraffic::Describe(engine::TypeBuilder<LandingAirTraffic>& t) {
    t.Base<AirTraffic>();
    engine::Field(t, "spawnPassengers", &LandingAirTraffic::spawnPassengers);
    engine::Field(t, "maxPassengerSpawnDistance", &LandingAirTraffic::maxPassengerSpawnDistance);
    engine::Field(t, "passengerSpawnDelay", &LandingAirTraffic::passengerSpawnDelay);
}

void LandingAirTraffic::OnInitialize() {
    humanSpawner = ServiceLocator::Get<HumanSpawner>(false);
}

void LandingAirTraffic::OnStop() {
    if (spawnCoroutine.IsRunning())
        StopCoroutine(spawnCoroutine);
}

void LandingAirTraffic::OnAirplanePathFinished() {
    // The spawner may have come into the scene after the routes were set up.
    if (!humanSpawner)
        humanSpawner = ServiceLocator::Get<HumanSpawner>(false);
    if (!spawnPassengers || !airplane || !PlayerNearPlane(maxPassengerSpawnDistance, true)) {
        isRunning = false;
        return;
    }
    // A coroutine left from an earlier landing is stopped first, so two never spawn side by side.
    OnStop();
    spawnCoroutine = StartCoroutine(SpawnPassengers(airplane->gameObject()));
}

engine::IEnumerator LandingAirTraffic::SpawnPassengers(engine::Ref<engine::GameObject> plane) {
    const int amount = humanSpawner ? humanSpawner->maxHumanCount : 0;
    // The plane is tested again after each wait, because it may be removed meanwhile; the loop
    // then ends early. Each passenger is followed by a wait, the last one too: 4 passengers with
    // the default delays take 2 to 8 s. Without a spawner the amount is 0 and the run ends at
    // once.
    for (int i = 0; i < amount && plane; ++i) {
        const engine::Vector3 at = plane->transform()->position();
        if (humanSpawner)
            humanSpawner->Spawn(EnemyType::Civil, at, true, true, [at](const std::vector<Resetor*>& humans) {
                return FarthestFrom(at, humans);
            });
        co_yield engine::WaitForSeconds{passengerSpawnDelay.GetRandomValue()};
    }
    isRunning = false;
}

}  // namespace game
