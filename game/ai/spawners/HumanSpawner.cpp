#include "game/ai/spawners/HumanSpawner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

void HumanSpawner::Describe(engine::TypeBuilder<HumanSpawner>& t) {
    engine::Field(t, "maxHumanCount", &HumanSpawner::maxHumanCount);
}

void HumanSpawner::Awake() {
    if (SaveEntities* saves = ServiceLocator::Get<SaveEntities>())
        settingsSave = saves->SettingsSave();
    Init();
}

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
            maxDistance = limits[q].distance;
            maxHumanCount = limits[q].count;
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
        position = hit.position;
        return true;
    }
    return false;
}

EnemyPooler* HumanSpawner::Pooler() {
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

Resetor* HumanSpawner::Spawn(EnemyType type, const engine::Vector3& position, bool isWalking, bool force,
                             const Selector& selector) {
    (void)isWalking;
    EnemyPooler* pooler = Pooler();
    if (!pooler)
        return nullptr;
    if (Resetor* human = pooler->Pop(type)) {
        Place(human, position);
        return human;
    }
    HumanPooler* pool = force ? pooler->GetPooler(type) : nullptr;
    if (!pool)
        return nullptr;
    std::vector<Resetor*> spawned;
    pool->GetSpawned(spawned);
    if (spawned.empty())
        return nullptr;
    Resetor* human =
        selector ? selector(spawned) : spawned[engine::Random::Range(0, static_cast<int>(spawned.size()))];
    if (!human)
        return nullptr;
    human->ResetStates();
    Place(human, position);
    return human;
}

void HumanSpawner::Despawn(engine::GameObject* human) {
    if (!human)
        return;
    auto* resetor = human->GetComponent<Resetor>();
    EnemyPooler* pooler = Pooler();
    if (!resetor || !pooler)
        return;
    resetor->ResetStates();
    pooler->Push(resetor);
}

}  // namespace game
