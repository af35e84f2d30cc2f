// AirplaneSpawner: the airplanes the player can fly. The planes below it when the scene is made are docked:
// they never get distance removal and are moved to the top level. Others are made on request from the
// vehicle catalogue's airplanes at the first of its spawn points (the active SpawnPoints below it) with room
// for them. Every 5 s the planes not in use are hidden when the player is 200 m or more away and shown
// again nearer; a made plane more than 400 m away is removed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/core/services/DurationTimer.h"

namespace engine {
class Collider;
}

namespace game {

class AirplaneController;
class PlayerModel;
class SpawnPoint;

class AirplaneSpawner : public engine::MonoBehaviour {
public:
    float deactivationDistance = 200.0f;
    float destroyDistance = 400.0f;
    float distanceCheckInterval = 5.0f;

    // The catalogue's airplane templates, in catalogue order.
    const std::vector<engine::Ref<AirplaneController>>& Prefabs() const { return prefabs; }
    const std::vector<engine::Ref<AirplaneController>>& Spawned() const { return spawned; }
    const std::vector<engine::Ref<AirplaneController>>& AirplanesInDock() const { return airplanesInDock; }

    // A new plane of the template with that id at the first free spawn point; nothing (and no plane) for
    // an unknown id or when every point is taken.
    AirplaneController* Spawn(const std::string& id);
    // The plane made for that id back on its spawn pose (not repaired), or a new one when there is none.
    AirplaneController* Respawn(const std::string& id);

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AirplaneSpawner>& t);

private:
    void Initialize();
    SpawnPoint* FreeSpawnPoint(const AirplaneController& prefab);
    void CheckDistance(std::vector<engine::Ref<AirplaneController>>& planes);
    void OnAirplaneDestroyed(AirplaneController* plane);

    // Runtime state
    std::vector<engine::Ref<AirplaneController>> prefabs;
    std::vector<engine::Ref<SpawnPoint>> spawnPoints;
    int layerMask = 0;
    PlayerModel* player = nullptr;
    std::array<engine::Collider*, 10> colliders{};
    std::vector<engine::Ref<AirplaneController>> spawned;
    std::vector<engine::Ref<AirplaneController>> airplanesInDock;
    DurationTimer distanceCheckTimer;
};

}  // namespace game
