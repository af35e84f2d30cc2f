// ObjectiveFollowVehicle: the player must stay with an AI car until the time limit ends: within
// successDistance then, never farther than autoFailDistance, and the car must keep its driver.
#pragma once

#include "engine/core/Transform.h"
#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class VehiclePrefabId;
class VehicleSpawner;

class ObjectiveFollowVehicle : public GameplayObjective {
public:
    // Where the car is made when its spawn point is taken.
    static constexpr float SpawnRadius = 2.5f;

    engine::Ref<VehiclePrefabId> vehiclePrefab;
    engine::Ref<engine::Transform> spawnPoint;
    float successDistance = 50.0f;
    float autoFailDistance = 100.0f;

    ObjectiveFollowVehicle() = default;
    ObjectiveFollowVehicle(const ObjectiveFollowVehicle& other)
        : GameplayObjective(other),
          vehiclePrefab(other.vehiclePrefab),
          spawnPoint(other.spawnPoint),
          successDistance(other.successDistance),
          autoFailDistance(other.autoFailDistance) {}

    static void Describe(engine::TypeBuilder<ObjectiveFollowVehicle>& t);

protected:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float deltaTime) override;
    void OnTimeIsUp() override;
    engine::Vector3 GetNavigationPosition() const override;

private:
    float PlayerDistance() const;

    // Runtime state
    engine::Ref<VehicleSpawner> spawner;
    int layerMask = 0;
};

}  // namespace game
