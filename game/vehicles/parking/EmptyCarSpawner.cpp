/*
 * Each timed scan measures every child point's distance to the player and, by whether the point
 * already holds a car, tries either to fill it or to let its car go. The points themselves keep
 * the car and its countdown, so the spawner holds no list of cars. Awake must come first: it
 * gathers the points, the services and the template set that the scans read. While a point holds
 * its car, the car's own despawner is off, and letting go turns it on.
 */
#include "game/vehicles/parking/EmptyCarSpawner.h"

#include <algorithm>
#include <span>

#include "engine/core/ProjectSettings.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/CollectionExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/PrefabsContainer.h"

namespace game {

void EmptyCarSpawner::Awake() {
    layerMask = static_cast<int>(engine::LayerMask::GetMask({"Impact"}));
    player = ServiceLocator::GetPlayerModel();
    spawner = ServiceLocator::Get<VehicleSpawner>();
    for (CarSpawnPoint* point : GetComponentsInChildren<CarSpawnPoint>(true))
        spawnPoints.emplace_back(point);
    // The draw reorders its list, so it works on a copy and leaves the editor-set order alone.
    probabilityList = probability;

    // Stands when there is no save service, and selects the plain template set, as the second set
    // needs a quality above 1.
    float quality = 1.0f;
    SaveEntities* saves = ServiceLocator::Get<SaveEntities>(false);
    if (saves) {
        // The settings are read just below, so the saves must be initialized by then.
        if (!saves->initialized)
            saves->Init();
        quality = saves->SettingsSave()->graphicQuality;
    }
    if (PrefabsContainer* container = ServiceLocator::Get<PrefabsContainer>())
        prefabs = quality > 1.0f ? container->vehiclePrefabs2 : container->vehiclePrefabs;
    // The first scan comes one interval after waking, not in the first frame.
    scanTimer.Run(scanInterval);
}

void EmptyCarSpawner::Update() {
    if (!scanTimer.Done())
        return;
    Scan();
    scanTimer.Run(scanInterval);
}

void EmptyCarSpawner::Scan() {
    if (!player || !player->Transform())
        return;
    const engine::Vector3 from = player->Transform()->position();
    for (const engine::Ref<CarSpawnPoint>& ref : spawnPoints) {
        CarSpawnPoint* point = ref.get();
        if (!point)
            continue;
        const float distance = engine::Vector3::Distance(from, point->Position());
        if (point->Vehicle())
            TryDespawn(*point, distance);
        else
            TrySpawn(*point, distance);
    }
}

void EmptyCarSpawner::TrySpawn(CarSpawnPoint& point, float distance) {
    if (distance > spawnDistance || !spawner || !IsFree(point))
        return;
    VehiclePrefabId* prefab = nullptr;
    // A point that names a template gets that one or nothing: an unknown name does not fall back
    // to the random draw.
    if (!point.VehicleID.empty())
        prefab = prefabs ? prefabs->Find(point.VehicleID) : nullptr;
    else
        prefab = RandomTemplate();
    if (!prefab)
        return;
    engine::GameObject* car = spawner->SpawnVehicle(point.Position(), prefab->gameObject());
    if (!car)
        return;
    car->transform()->SetRotation(point.transform()->rotation());
    point.SetVehicle(car);
    // The countdown starts with the car, so that a car the player leaves behind at once is removed too.
    point.DespawnTimer().Run(despawnTime);
    // The point decides when this car goes, so the car's own despawner stays off until TryDespawn
    // hands it over.
    SetDespawnerEnabled(car, false);
}

// The box is twice the point's bounds in each axis and turns with the spawner, not with the point.
bool EmptyCarSpawner::IsFree(const CarSpawnPoint& point) {
    const engine::Vector3 center = point.Position() + point.Bounds.center;
    // Only zero hits counts as free, so it does not matter that the buffer holds ten colliders at
    // most.
    const int hits = engine::Physics::OverlapBoxNonAlloc(center, point.Bounds.size(), std::span(colliders),
                                                         transform()->rotation(), layerMask,
                                                         engine::QueryTriggerInteraction::Ignore);
    return hits == 0;
}

// Each scan that finds the player nearer than spawnDistance restarts the countdown. With 60
// seconds and a scan every 2, a car goes at the first scan after 60 seconds without a restart. At
// exactly spawnDistance the countdown keeps running.
void EmptyCarSpawner::TryDespawn(CarSpawnPoint& point, float distance) {
    if (distance < spawnDistance) {
        point.DespawnTimer().Run(despawnTime);
        return;
    }
    if (!point.DespawnTimer().Done())
        return;
    point.DespawnTimer().Stop();
    // The despawner is enabled while the point still refers to the car; clearing the point first
    // would lose it.
    SetDespawnerEnabled(point.Vehicle(), true);
    point.SetVehicle(nullptr);
}

void EmptyCarSpawner::SetDespawnerEnabled(engine::GameObject* vehicle, bool value) {
    if (DestroyGameObject* despawner = vehicle->GetComponent<DestroyGameObject>())
        despawner->SetEnabled(value);
}

VehiclePrefabId* EmptyCarSpawner::RandomTemplate() {
    if (!prefabs)
        return nullptr;
    const float r = engine::Random::value();
    // The stable sort keeps the shuffled order among equal thresholds, so entries that tie take
    // turns at being first instead of one hiding the others.
    CollectionExtensions::Shuffle(probabilityList);
    std::stable_sort(
        probabilityList.begin(), probabilityList.end(),
        [](const ProbabilityData& a, const ProbabilityData& b) { return a.Probability < b.Probability; });
    // Thresholds are cumulative, not separate chances. With Sport 0.1, Taxi 0.3 and Common 1.0, a
    // draw of 0.25 passes Sport and stops at Taxi, so Taxi comes up in 0.2 of the draws, not 0.3.
    for (const ProbabilityData& entry : probabilityList) {
        if (r > entry.Probability)
            continue;
        switch (entry.Type) {
            case CarType::Common:
                return CollectionExtensions::GetRandomElement(prefabs->prefabs, true).get();
            case CarType::Taxi:
                return CollectionExtensions::GetRandomElement(prefabs->taxiPrefabs, true).get();
            case CarType::Sport:
                return CollectionExtensions::GetRandomElement(prefabs->superSportPrefabs, true).get();
        }
        // Reached when the entry's type is none of the three kinds; the point then stays empty for
        // this scan.
        return nullptr;
    }
    // An empty list ends here too.
    return CollectionExtensions::GetRandomElement(prefabs->prefabs, true).get();
}

void ProbabilityData::Describe(engine::TypeBuilder<ProbabilityData>& t) {
    engine::Field(t, "Type", &ProbabilityData::Type);
    engine::Field(t, "Probability", &ProbabilityData::Probability);
}

void EmptyCarSpawner::Describe(engine::TypeBuilder<EmptyCarSpawner>& t) {
    engine::Field(t, "spawnDistance", &EmptyCarSpawner::spawnDistance);
    engine::Field(t, "despawnTime", &EmptyCarSpawner::despawnTime);
    engine::Field(t, "scanInterval", &EmptyCarSpawner::scanInterval);
    engine::Field(t, "probability", &EmptyCarSpawner::probability);
}

}  // namespace game
