// HumanSpawner: the pedestrian spawner's scene service. Stand-in: only what quests use, the spawn and
// despawn of particular humans from the human pools (on foot); keeping the streets populated, riders,
// the position search and the quality limits come with the pedestrian spawner.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/ai/pools/EnemyType.h"

namespace game {

class EnemyPooler;
class Resetor;

class HumanSpawner : public engine::MonoBehaviour {
public:
    // Picks one of the live humans when a forced spawn finds the pool empty.
    using Selector = std::function<Resetor*(const std::vector<Resetor*>&)>;

    // A reset human of the type at the position (identity rotation), popped from its pool; with force and
    // an empty pool, one of the live humans of the type moved there (chosen by the selector, else at
    // random). Nothing when there is none.
    Resetor* Spawn(EnemyType type, const engine::Vector3& position, bool isWalking, bool force,
                   const Selector& selector = {});
    // Resets the human and puts it back into its pool.
    void Despawn(engine::GameObject* human);

    static void Describe(engine::TypeBuilder<HumanSpawner>&) {}

private:
    EnemyPooler* Pooler();
    static void Place(Resetor* human, const engine::Vector3& position);

    // Runtime state
    engine::Ref<EnemyPooler> enemyPooler;
};

}  // namespace game
