// EmptyCarSpawner: parks empty cars at the CarSpawnPoint objects below it. Every scanInterval seconds each
// free point within spawnDistance of the player whose box is clear gets a car (the template it names, or a
// random draw); a point's car is handed to its distance despawner once the player has stayed
// spawnDistance away for despawnTime seconds, and the point is free again.
//
// The random draw takes the first entry of `probability`, in ascending order of thresholds, whose threshold
// is at least a uniform random number, and a common car when none is.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"
#include "game/ai/spawners/CarSpawnPoint.h"
#include "game/ai/spawners/VehicleSpawner.h"
#include "game/core/services/DurationTimer.h"
#include "game/player/character/PlayerModel.h"
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"
#include "game/vehicles/parking/ProbabilityData.h"

namespace game {

class EmptyCarSpawner : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;

    // The template of a random parked car, or none.
    VehiclePrefabId* RandomTemplate();

    static void Describe(engine::TypeBuilder<EmptyCarSpawner>& t);

    // Editor-set
    float spawnDistance = 200.0f;
    float despawnTime = 60.0f;
    float scanInterval = 2.0f;
    std::vector<ProbabilityData> probability;

private:
    void Scan();
    void TrySpawn(CarSpawnPoint& point, float distance);
    void TryDespawn(CarSpawnPoint& point, float distance);
    bool IsFree(const CarSpawnPoint& point);
    static void SetDespawnerEnabled(engine::GameObject* vehicle, bool value);

    DurationTimer scanTimer;
    PlayerModel* player = nullptr;
    int layerMask = 0;
    engine::Ref<VehicleSpawner> spawner;
    std::vector<engine::Ref<CarSpawnPoint>> spawnPoints;
    std::array<engine::Collider*, 10> colliders{};
    std::vector<ProbabilityData> probabilityList;
    engine::Ref<VehiclePrefabsScriptableObject> prefabs;
};

}  // namespace game
