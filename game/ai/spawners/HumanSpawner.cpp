/*
 * Keeps the streets around the player populated and serves quests that want a particular human.
 * One timer tries to add a single person near the player, and a slower one recounts those present,
 * so the count is an estimate that spawning raises in between. Humans come from the pools, while
 * street vehicles for riders are instantiated and later destroyed. The random spawns go through
 * TryFindPosition and Spawn_Internal; Spawn and Despawn take humans from the pool and return them,
 * freeing them from vehicles where needed.
 */
#include "game/ai/spawners/HumanSpawner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/modules/StreetVehicleAIModule.h"
#include "game/ai/npc/AITransitions.h"
#include "game/ai/npc/FreeWalkAIModule.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"

namespace game {

void HumanSpawner::Describe(engine::TypeBuilder<HumanSpawner>& t) {
    engine::Field(t, "maxHumanCount", &HumanSpawner::maxHumanCount);
}

void HumanSpawner::Awake() {
    if (SaveEntities* saves = ServiceLocator::Get<SaveEntities>())
        settingsSave = saves->SettingsSave();
    Init();
}

// Can be called from several entry points; the flag makes every call after the first return at
// once.
void HumanSpawner::Init() {
    if (initialized)
        return;
    initialized = true;
    // The player may come after the spawner; the search looks again.
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
        playerTransform = player->transform();
    struct Limit {
        int distance, count;
    };
    static constexpr Limit limits[] = {{25, 4}, {40, 7}, {50, 10}, {60, 15}};
    const float quality = settingsSave ? settingsSave->graphicQuality : -1.0f;
    // Only the four whole qualities have limits; anything else keeps the defaults.
    for (int q = 0; q < 4; ++q)
        if (quality == static_cast<float>(q)) {
            // Quality 2, for example, gives a 50 m radius and at most 10 humans.
            maxDistance = limits[q].distance;
            maxHumanCount = limits[q].count;
        }
}

void HumanSpawner::Start() {
    checkTimer.FakeDone(CheckInterval);
    // Until the first recount after 2.3 s, humanCount holds only what Spawn_Internal has added.
    humanCountTimer.Run(HumanCountInterval);
}

void HumanSpawner::Update() {
    if (checkTimer.Done()) {
        checkTimer.Run(CheckInterval);
        TrySpawnAroundPlayer();
    }
    if (humanCountTimer.Done()) {
        humanCountTimer.Run(HumanCountInterval);
        humanCount = CountHumans();
    }
}

// Makes at most one attempt per call. The type is rolled first, and if that type's pool has
// nothing available the attempt ends without trying the other type.
void HumanSpawner::TrySpawnAroundPlayer() {
    const EnemyType type =
        engine::Random::Range(0.0f, 100.0f) < PoliceProbability ? EnemyType::Police : EnemyType::Civil;
    EnemyPooler* pooler = Pooler();
    if (!pooler || !pooler->HasAvailableItem(false, type, pooler->GetPooler(type)) ||
        humanCount >= maxHumanCount)
        return;
    engine::Vector3 position;
    // Asks for area mask 1 with no extra radius, keeps the minimum distance so people do not
    // appear right beside the player, and leaves the collision test on.
    if (!TryFindPosition(position, nullptr, 1, 0.0f, true, false))
        return;
    const int way = engine::Random::Range(0, 100);
    // The integer roll runs from 0 to 99: 0 to 16 is a cyclist, 17 to 33 a gyroboard, 34 to 50 a
    // skateboard, and the other 49 values go on foot. A roll of 20 sets only the second flag.
    Spawn_Internal(type, position, way <= 16, way >= 17 && way <= 33, way >= 34 && way <= 50);
}

int HumanSpawner::CountHumans() const {
    int count = 0;
    for (engine::GameObject* o : ServiceLocator::GetGameObjects(Tags::Enemy)) {
        // People placed by the city itself (the standing figures) are not this spawner's to count.
        if (!o->GetComponentInChildren<AITransitions>(true))
            continue;
        engine::Transform* t = o->transform();
        // No parent means on foot. A human with a parent counts only if its topmost object is one
        // of the three street vehicles, so somebody sitting in a car does not use up the limit.
        if (!t->parent()) {
            ++count;
            continue;
        }
        const engine::GameObject* root = t->root()->gameObject();
        if (root->CompareTag(Tags::Bicycle) || root->CompareTag(Tags::Gyroboard) ||
            root->CompareTag(Tags::Skateboard))
            ++count;
    }
    return count;
}

Resetor* HumanSpawner::Spawn_Internal(EnemyType type, const engine::Vector3& position, bool isCyclist,
                                      bool isGyroboard, bool isSkateboard) {
    Init();
    EnemyPooler* pooler = Pooler();
    const bool rider = isCyclist || isGyroboard || isSkateboard;
    if (rider && !vehiclePrefabs)
        if (auto* prefabs = ServiceLocator::Get<PrefabsContainer>(false))
            vehiclePrefabs = prefabs->vehiclePrefabs;
    // A rider needs a vehicle template of the kind; without one nothing is placed.
    const std::vector<engine::GameObject*> templates = [&] {
        std::vector<engine::GameObject*> list;
        if (!rider || !vehiclePrefabs)
            return list;
        if (isCyclist)
            for (const auto& t : vehiclePrefabs->bicycles)
                list.push_back(t.get());
        else if (isGyroboard)
            for (const auto& t : vehiclePrefabs->gyroboards)
                list.push_back(t.get());
        else
            for (const auto& t : vehiclePrefabs->skateboardPrefabs)
                list.push_back(t ? t->gameObject() : nullptr);
        // Empty slots are removed so that the random index further down always lands on a real
        // template.
        std::erase(list, nullptr);
        return list;
    }();
    // This check comes before the pop, so a missing template cannot leave a human taken from the
    // pool and unused.
    if (!pooler || (rider && templates.empty()))
        return nullptr;
    Resetor* human = pooler->Pop(type);
    if (!human)
        return nullptr;
    human->transform()->SetPositionAndRotation(position, engine::Quaternion::identity);
    // Raised at once because several spawn checks fit between two recounts; without it the limit
    // could be overshot. The next recount replaces the value.
    ++humanCount;
    auto* agent = human->GetComponent<engine::NavMeshAgent>();
    if (!rider) {
        if (agent) {
            // The agent has to be enabled before Warp, which sets it on the navigation mesh at the
            // new place.
            agent->SetEnabled(true);
            agent->Warp(position);
        }
        SetWalking(human, true);
        return human;
    }
    engine::GameObject* vehicle = engine::Instantiate(
        templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))],
        position, engine::Quaternion::identity);
    // A seated human is carried by the vehicle, so its own navigation agent must not move it as
    // well.
    if (agent)
        agent->SetEnabled(false);
    // Left far behind, the street vehicle goes and takes its rider back to the pools.
    if (auto* despawner = vehicle->GetComponent<DestroyGameObject>()) {
        despawner->vehicle = true;
        despawner->SetEnabled(true);
    }
    auto* components = vehicle->GetComponent<VehicleComponents>();
    if (auto* module = human->GetComponentInChildren<StreetVehicleAIModule>(true)) {
        // The module is given its vehicle before it is enabled, so it never starts without one.
        module->myVehicle = components;
        module->SetEnabled(true);
    }
    if (components && components->streetVehicleModesHelper)
        components->streetVehicleModesHelper->SetAIState();
    // The casts give the three driver classes one common pointer type, which the conditional
    // expression needs.
    AbstractVehicleDriver* driver =
        isCyclist     ? static_cast<AbstractVehicleDriver*>(human->GetComponent<BicycleDriver>())
        : isGyroboard ? static_cast<AbstractVehicleDriver*>(human->GetComponent<GyroboardDriver>())
                      : static_cast<AbstractVehicleDriver*>(human->GetComponent<SkateboardDriver>());
    if (driver && components)
        driver->RunDirectlySitting(components);
    return human;
}

// Stops each running driver component and destroys its vehicle. The human itself is neither reset
// nor pooled here; Spawn and Despawn do that afterwards.
void HumanSpawner::CleanRunningVehicle(engine::GameObject* human) {
    if (!human)
        return;
    EnemyPooler* pooler = Pooler();
    for (AbstractVehicleDriver* driver : human->GetComponents<AbstractVehicleDriver>()) {
        if (!driver->Running())
            continue;
        // Read before Stop, so the vehicle is still known whatever stopping the driver clears.
        VehicleComponents* vehicle = driver->Vehicle();
        driver->Stop();
        if (!vehicle)
            continue;
        // The passenger is reset and pooled before the vehicle is destroyed, so it is not lost
        // with it.
        if (vehicle->passenger && pooler)
            if (auto* passenger = vehicle->passenger->GetComponent<Resetor>()) {
                passenger->ResetStates();
                pooler->Push(passenger);
            }
        engine::Object::Destroy(vehicle->gameObject());
    }
}

bool HumanSpawner::TryFindPosition(engine::Vector3& position, const engine::GameObject* origin, int layerMask,
                                   float maxDistanceExtra, bool useMinimalDistance, bool skipCollisionTest) {
    (void)origin;
    Init();
    position = engine::Vector3::zero;
    if (!playerTransform)
        if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
            playerTransform = player->transform();
    if (!playerTransform)
        return false;
    const engine::Vector3 centre = playerTransform->position();
    // With a limit of 60 m and no extra the radius is 60 m, and the minimum distance test below
    // then rejects points nearer than 42 m.
    const float radius = static_cast<float>(maxDistance) + maxDistanceExtra;
    for (int i = 0; i < MaxSamplingCount; ++i) {
        engine::NavMeshHit hit;
        if (!engine::NavMesh::SamplePosition(centre + engine::Random::insideUnitSphere() * radius, hit,
                                             radius, layerMask))
            continue;
        if (useMinimalDistance && engine::Vector3::Distance(hit.position, centre) < 0.7f * radius)
            continue;
        if (!skipCollisionTest) {
            bool free = true;
            // Only colliders tagged as enemy or vehicle block the point; ground, walls and props
            // inside the sphere are ignored.
            for (engine::Collider* collider : engine::Physics::OverlapSphere(hit.position, ClearRadius)) {
                const engine::GameObject* o = collider->gameObject();
                if (o->CompareTag(Tags::Enemy) || o->CompareTag(Tags::Vehicle)) {
                    free = false;
                    break;
                }
            }
            if (!free)
                continue;
        }
        // The output is written only on success, so a failed search leaves the zero vector set at
        // the start.
        position = hit.position;
        return true;
    }
    return false;
}

EnemyPooler* HumanSpawner::Pooler() {
    // Looked up on first use and kept; while none is found, each call looks again.
    if (!enemyPooler)
        enemyPooler = ServiceLocator::Get<EnemyPooler>();
    return enemyPooler.get();
}

void HumanSpawner::Place(Resetor* human, const engine::Vector3& position) {
    human->transform()->SetPositionAndRotation(position, engine::Quaternion::identity);
    if (auto* agent = human->GetComponentInChildren<engine::NavMeshAgent>(true)) {
        agent->SetEnabled(true);
        agent->Warp(position);
    }
}

// A human without a free walk module is left as it is.
void HumanSpawner::SetWalking(Resetor* human, bool walking) {
    if (auto* walk = human->GetComponentInChildren<FreeWalkAIModule>(true))
        walk->SetEnabled(walking);
}

Resetor* HumanSpawner::Spawn(EnemyType type, const engine::Vector3& position, bool isWalking, bool force,
                             const Selector& selector) {
    EnemyPooler* pooler = Pooler();
    if (!pooler)
        return nullptr;
    // A free human from the pool is always preferred. Unlike Spawn_Internal this path leaves
    // humanCount alone, so the person shows up in it at the next recount.
    if (Resetor* human = pooler->Pop(type)) {
        Place(human, position);
        SetWalking(human, isWalking);
        return human;
    }
    HumanPooler* pool = force ? pooler->GetPooler(type) : nullptr;
    if (!pool)
        return nullptr;
    std::vector<Resetor*> spawned;
    pool->GetSpawned(spawned);
    if (spawned.empty())
        return nullptr;
    // The selector gets a list that is never empty and may still refuse by returning null, in
    // which case nobody is moved.
    Resetor* human =
        selector ? selector(spawned) : spawned[engine::Random::Range(0, static_cast<int>(spawned.size()))];
    if (!human)
        return nullptr;
    // The chosen human may be riding somewhere, so it is freed from its vehicle first, then reset,
    // and only then moved to the new position.
    CleanRunningVehicle(human->gameObject());
    human->ResetStates();
    Place(human, position);
    SetWalking(human, isWalking);
    return human;
}

void HumanSpawner::Despawn(engine::GameObject* human) {
    if (!human)
        return;
    auto* resetor = human->GetComponent<Resetor>();
    EnemyPooler* pooler = Pooler();
    // Both are checked before anything is changed, so a human that cannot be pooled keeps its
    // vehicle and state.
    if (!resetor || !pooler)
        return;
    // The vehicle goes first, while the driver still knows it; the reset follows, so the pool
    // receives a human in its initial state.
    CleanRunningVehicle(human);
    resetor->ResetStates();
    pooler->Push(resetor);
}

}  // namespace game
