// AIVehicleSpawner: the scene services that bring enemy combat vehicles (tanks, mechs) near the player. A
// spawner draws its templates in a random order, one of each per cycle, finds a free point on the
// navigation mesh 30 to 40 m from the player where the camera looks, creates the vehicle there facing him
// and starts its AI. It raises Spawned for each vehicle it makes and Despawned once when one is gone.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/ai/framework/NavMeshUtils.h"
#include "game/core/services/Event.h"

namespace engine {
class Collider;
}

namespace game {

class AIController;
class PlayerModel;

class AIVehicleSpawner : public engine::MonoBehaviour {
public:
    struct SpawnConfig {
        float MinSpawnDistance = 30.0f;
        float MaxSpawnDistance = 40.0f;
        static void Describe(engine::TypeBuilder<SpawnConfig>& t);
    };

    Event<> Spawned;
    Event<> Despawned;
    SpawnConfig Config;
    // The vehicle templates, each carrying an AIController.
    std::vector<engine::Ref<AIController>> templates;

    // A vehicle from the template at the position, or at a free point of its own for the zero vector;
    // nothing when no point was found.
    AIController* Spawn(AIController* prefab, const engine::Vector3& position);
    AIController* SpawnAI(AIController* prefab, const engine::Vector3& position) {
        return Spawn(prefab, position);
    }
    // A vehicle from the next template of the cycle.
    virtual AIController* SpawnRandomAI();
    // Destroys every vehicle still registered; each is reported as it goes.
    void DespawnAll();
    int SpawnedAICount() const { return static_cast<int>(spawnedAI.size()); }

    void Awake() override;
    void Update() override { OnUpdate(); }

    static void Describe(engine::TypeBuilder<AIVehicleSpawner>& t);

protected:
    // Registers a vehicle made here and raises Spawned.
    void Track(AIController* controller);

    virtual void OnInitialized() {}
    virtual void OnUpdate() {}
    virtual engine::Vector3 FindPosition(AIController* prefab, NavMeshUtils::ScanInput& input);

private:
    void OnAIDestroyed(AIController* controller);

    // Runtime state
    PlayerModel* player = nullptr;
    std::vector<engine::Ref<AIController>> spawnedAI;
    std::vector<engine::Ref<AIController>> bag;
    NavMeshUtils::ScanInput scanInput;
};

class AITankSpawner : public AIVehicleSpawner {
public:
    static constexpr float ClearRadius = 3.0f;

    static void Describe(engine::TypeBuilder<AITankSpawner>& t) { t.Base<AIVehicleSpawner>(); }

protected:
    void OnInitialized() override;
    engine::Vector3 FindPosition(AIController* prefab, NavMeshUtils::ScanInput& input) override;

private:
    int layerMask = 0;
    std::array<engine::Collider*, 32> colliders{};
};

class AIMechSpawner : public AIVehicleSpawner {
public:
    // Radius of the landing test's falling sphere.
    static constexpr float LandingRadius = 4.0f;
    float AirborneOffset = 30.0f;

    // Whether a jetpack mech dropped AirborneOffset above the point lands on the ground there.
    bool CanLandAt(const engine::Vector3& point);

    static void Describe(engine::TypeBuilder<AIMechSpawner>& t);

protected:
    void OnInitialized() override;
    engine::Vector3 FindPosition(AIController* prefab, NavMeshUtils::ScanInput& input) override;

private:
    int layerMask = 0;
    std::array<engine::RaycastHit, 4> hits{};
};

}  // namespace game
