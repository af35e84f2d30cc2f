// VehicleGameplayObjective: the base of the objectives about one vehicle (use it, destroy it). It takes a
// vehicle standing in the scene, or makes one from a template: at the spawn position when one is set,
// else at a free place near the player; tanks and mechs with an AI come from the combat-vehicle spawners.
// The vehicle's health is watched for its death.
#pragma once

#include "engine/core/Transform.h"
#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class AIVehicleSpawner;
class DestroyGameObject;
class Health;
class VehicleComponents;
class VehicleSpawner;

class VehicleGameplayObjective : public GameplayObjective {
public:
    // The free-place search around the player for a vehicle without a spawn position.
    static constexpr float SearchRadius = 6.0f;
    static constexpr float SearchStart = 6.5f;
    static constexpr float SearchMax = 30.0f;
    static constexpr float SearchAngle = 30.0f;

    engine::Ref<VehicleComponents> inSceneVehicle;
    engine::Ref<VehicleComponents> vehicleToSpawn;
    engine::Ref<engine::Transform> spawnPosition;

    VehicleGameplayObjective() = default;
    VehicleGameplayObjective(const VehicleGameplayObjective& other)
        : GameplayObjective(other),
          inSceneVehicle(other.inSceneVehicle),
          vehicleToSpawn(other.vehicleToSpawn),
          spawnPosition(other.spawnPosition) {}

    VehicleComponents* Vehicle() const { return vehicle.get(); }
    // Switches the vehicle's distance despawner on or off, when it has one.
    void EnableDestroyer(bool enabled);
    // Stops watching and destroys the vehicle's hub at once.
    void DestroyVehicle();

    static void Describe(engine::TypeBuilder<VehicleGameplayObjective>& t);

protected:
    void OnInitialized() override;
    void OnStateChanged() override;
    // The vehicle's health died; the base stops watching it.
    virtual void OnVehicleDestroyed() { StopWatching(); }

    // The in-scene vehicle, else a new one; its despawner and health are remembered.
    VehicleComponents* SpawnVehicle();
    void StopWatching();

private:
    VehicleComponents* CreateVehicle();
    void OnHealthDied() { OnVehicleDestroyed(); }

    // Runtime state
    engine::Ref<VehicleComponents> vehicle;
    engine::Ref<VehicleSpawner> carSpawner;
    engine::Ref<AIVehicleSpawner> tankAISpawner;
    engine::Ref<AIVehicleSpawner> mechAISpawner;
    engine::Ref<DestroyGameObject> destroyer;
    engine::Ref<Health> health;
    int layerMask = 0;
};

}  // namespace game
