#include "game/ai/spawners/HumanSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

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
