// VehicleSpawner: keeps the roads around the player filled with AI traffic. On a polled timer it rolls the
// kind of the next vehicle with fixed weights, makes sure a driver of the right kind can come out of the
// human pools, asks the traffic search for a free lane spot on the spawn circle, and when a spot is found
// makes the vehicle there in lane-following mode with a pooled human at the wheel. How many vehicles it
// keeps and how many lanes a spot needs follow the quality's vehicle spawn scheme. It also makes plain
// vehicles at a point, a traffic vehicle of a chosen template at a chosen place, and a burning car for the
// fire truck.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/settings/VehicleSpawnScheme.h"

namespace engine {
class Collider;
}

namespace game {

class EnemyPooler;
class Resetor;
class RoadSegment;
class RoadsContainer;
class TrafficManager;
class TrafficRoute;
class VehiclePrefabId;
class VehiclePrefabsScriptableObject;

enum class VehicleSpawnType {
    Default = 0,
    InFire = 1,
    Police = 2,
    Ambulance = 3,
    Firetruck = 4,
    GarbageTruck = 5
};

class VehicleSpawner : public engine::MonoBehaviour {
public:
    static constexpr float MinCheckInterval = 0.7f;
    static constexpr float MaxCheckInterval = 2.0f;
    static constexpr float VehicleCountInterval = 2.6f;
    static constexpr float NormalCarProbability = 60;
    static constexpr float SuperSportProbability = 5;
    static constexpr float PoliceProbability = 20;
    static constexpr float TaxiProbability = 15;
    static constexpr float RescuerProbability = 20;
    static constexpr float FiretruckProbability = 20;
    static constexpr float GarbageTruckProbability = 15;
    static constexpr float BikeProbability = 30;
    static constexpr float PoliceBikeProbability = 10;
    // The road segments' layer.
    static constexpr int RoadSegmentMask = 256;

    // The kinds of the roll, in band order.
    enum class Band { Car, SuperSport, Police, Taxi, Ambulance, Firetruck, GarbageTruck, Bike, PoliceBike };

    // A copy of the template at the position, keeping the template's rotation, without a parent and
    // active; nothing for no template.
    engine::GameObject* SpawnVehicle(const engine::Vector3& position, const engine::GameObject* prefab);
    // A traffic vehicle of the template at the position and rotation, following the lane nearest to it
    // (within the scheme's distance), a civilian at the wheel (kept without one when nobody can drive it).
    // Nothing where no lane is in reach.
    VehiclePrefabId* SpawnAIVehicle(const VehiclePrefabId* prefab, const engine::Vector3& position,
                                    const engine::Quaternion& rotation);
    // A traffic vehicle placed on the lane at a found spot with a pooled driver of the pending kind; a
    // vehicle nobody can drive is removed again at once, freeing its lane, and nothing is returned.
    VehiclePrefabId* SpawnTraffic(const VehiclePrefabId* prefab, const engine::Vector3& position,
                                  const engine::Quaternion& rotation, RoadSegment* segment,
                                  TrafficRoute* route);
    // A driverless car at half health on a lane farther than minimalDistance from the origin, its distance
    // despawner off; nothing when no spot was found.
    engine::GameObject* SpawnCarInFire(const engine::Vector3& origin, float minimalDistance);
    // The sports cars drawn without repetition until all were used.
    VehiclePrefabId* GetRandomSportCarPrefab();
    // The band a roll of 0..end falls in, with the fire truck left out in the first seconds and the
    // motorbikes left out at their limit; also gives the end of the last band.
    static Band BandOf(float roll, bool withFiretruck, bool withBikes);
    static float BandsEnd(bool withFiretruck, bool withBikes);

    int VehicleCount() const { return vehicleCount; }
    int BikeCount() const { return bikeCount; }
    const VehicleSpawnScheme& Scheme() const { return scheme; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<VehicleSpawner>&) {}

private:
    // The scene services, looked up once everything of the scene exists (a lookup that misses stays
    // missed for the scene).
    void Initialize();
    void Roll();
    void CountVehicles();
    void OnSpawnPositionFound(engine::Vector3 position, engine::Quaternion rotation, RoadSegment* segment,
                              TrafficRoute* route);
    VehiclePrefabId* SpawnVehicle_Internal(const VehiclePrefabId* prefab, const engine::Vector3& position,
                                           const engine::Quaternion& rotation, RoadSegment* segment,
                                           TrafficRoute* route, bool isPoliceVehicle, VehicleSpawnType kind,
                                           bool removeWithoutDriver);
    // A driver for the kind of vehicle, a live civilian when that pool is empty; nothing when there is
    // neither.
    Resetor* TakeDriver(VehicleSpawnType kind);

    // Collaborators found at creation
    engine::Ref<TrafficManager> trafficManager;
    engine::Ref<RoadsContainer> roadsContainer;
    engine::Ref<EnemyPooler> enemyPooler;
    engine::Ref<VehiclePrefabsScriptableObject> vehiclePrefabs;
    VehicleSpawnScheme scheme;
    engine::Ref<engine::Transform> inactiveParent;

    // Runtime state
    bool initialized = false;
    DurationTimer checkTimer;
    DurationTimer vehicleCountTimer;
    DurationTimer delayFiretruckTimer;
    int vehicleCount = 0;
    int bikeCount = 0;
    engine::Ref<VehiclePrefabId> prefab;
    VehicleSpawnType vehicleType = VehicleSpawnType::Default;
    bool isPolice = false;
    std::vector<engine::Ref<VehiclePrefabId>> randomVehicles;
    std::array<engine::Collider*, 32> colliders{};
};

}  // namespace game
