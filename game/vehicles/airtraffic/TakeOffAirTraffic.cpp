/*
 * Holds a plane at its start while passengers run to it, then lets it go. OnRun decides whether
 * there is a boarding phase at all; if so it pauses the plane and starts two timers, one for the
 * departure and one for the next passenger. OnUpdate spawns, boards and finally releases the
 * plane, and works only while takeOffTimer runs. OnStop and the departure both release the
 * remaining walkers through StopPassengers.
 */
#include "game/vehicles/airtraffic/TakeOffAirTraffic.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/ai/pools/EnemyType.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/ai/spawners/SpawnPoint.h"
#include "game/core/services/ServiceLocator.h"
#include "game/vehicles/airtraffic/AirplaneAIController.h"
#include "game/vehicles/airtraffic/PassengerChooser.h"

namespace game {

void TakeOffAirTraffic::Describe(engine::TypeBuilder<TakeOffAirTraffic>& t) {
    t.Base<AirTraffic>();
    engine::Field(t, "spawnPassengers", &TakeOffAirTraffic::spawnPassengers);
    engine::Field(t, "waitForPassengers", &TakeOffAirTraffic::waitForPassengers);
    engine::Field(t, "maxPassengerSpawnDistance", &TakeOffAirTraffic::maxPassengerSpawnDistance);
    engine::Field(t, "passengerSpawnDelay", &TakeOffAirTraffic::passengerSpawnDelay);
}

void TakeOffAirTraffic::OnInitialize() {
    spawner = ServiceLocator::Get<HumanSpawner>(false);
    for (SpawnPoint* point : GetComponentsInChildren<SpawnPoint>(true))
        spawnPoints.emplace_back(point);
}

void TakeOffAirTraffic::OnRun() {
    boarded = 0;
    // The spawner may have come into the scene after the routes were set up.
    if (!spawner)
        spawner = ServiceLocator::Get<HumanSpawner>(false);
    // When one of these fails the plane is not paused and takeOffTimer stays off, so the route
    // flies without boarding.
    if (!spawnPassengers || spawnPoints.empty() || !airplane ||
        !PlayerNearPlane(maxPassengerSpawnDistance, false))
        return;
    // Pausing switches off the follower that the airplane's own Run switches on, so this has to
    // come after that call to hold the plane.
    airplane->Pause(true);
    takeOffTimer.Run(waitForPassengers);
    spawnTimer.Run(passengerSpawnDelay.GetRandomValue());
    // Integer division: a maximum of 7 gives 3 passengers. Without a spawner the count is 0, yet
    // the plane still waits its full time.
    agentsToSpawn = spawner ? spawner->maxHumanCount / 2 : 0;
}

// A stop mid-boarding (the player left the zone) sends the walkers about their business.
void TakeOffAirTraffic::OnStop() {
    takeOffTimer.Stop();
    spawnTimer.Stop();
    agentsToSpawn = 0;
    StopPassengers();
}

void TakeOffAirTraffic::StopPassengers() {
    for (const auto& walker : passengers)
        if (walker)
            walker->Stop();
    passengers.clear();
}

void TakeOffAirTraffic::OnUpdate(float) {
    // The departure step at the end needs an elapsed timer to count as running until it is
    // stopped.
    if (!isRunning || !takeOffTimer.Running() || !airplane)
        return;
    if (spawnTimer.Done()) {
        if (agentsToSpawn == 0) {
            spawnTimer.Stop();
        } else {
            // Counted before the attempt, so a failed spawn uses up its turn and the number of
            // attempts stays bounded.
            --agentsToSpawn;
            SpawnPassenger();
            spawnTimer.Run(passengerSpawnDelay.GetRandomValue());
        }
    }
    const engine::Vector3 plane = airplane->transform()->position();
    // Walked from the back, because erasing shifts only later entries down, and those have been
    // handled already.
    for (auto i = passengers.size(); i-- > 0;) {
        NavmeshWalker* walker = passengers[i].get();
        if (!walker) {
            passengers.erase(passengers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if ((walker->transform()->position() - plane).magnitude() > BoardingDistance)
            continue;
        walker->Stop();
        // The entry leaves the list before the human is despawned, so StopPassengers cannot later
        // stop a walker that has already boarded.
        passengers.erase(passengers.begin() + static_cast<std::ptrdiff_t>(i));
        ++boarded;
        if (spawner)
            spawner->Despawn(walker->transform()->root()->gameObject());
    }
    if (takeOffTimer.Done()) {
        // Stopping this timer closes the boarding phase; later updates return at the top and leave
        // the flying plane alone.
        takeOffTimer.Stop();
        StopPassengers();
        airplane->Pause(false);
    }
}

void TakeOffAirTraffic::SpawnPassenger() {
    if (!spawner || spawnPoints.empty())
        return;
    SpawnPoint* point =
        spawnPoints[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spawnPoints.size())))]
            .get();
    if (!point)
        return;
    const engine::Vector3 plane = airplane->transform()->position();
    Resetor* human =
        spawner->Spawn(EnemyType::Civil, point->Position(), false, true,
                       [plane](const std::vector<Resetor*>& humans) { return FarthestFrom(plane, humans); });
    if (!human)
        return;
    // A human without a walker stays in the scene but is not tracked, so it can neither board nor
    // be stopped by this route.
    auto* walker = human->GetComponentInChildren<NavmeshWalker>();
    if (!walker)
        return;
    walker->transform()->SetRotation(point->transform()->rotation());
    walker->FollowTransform(this, airplane->gameObject(), NavmeshWalkerSpeed::RunFast, -1.0f);
    passengers.emplace_back(walker);
}

}  // namespace game
