// HumanSpawner: the pedestrian spawner's scene service. Its limit and radius follow the saved graphics
// quality; its search finds free navigation-mesh points around the player for the random walks and the
// quests; quests spawn and despawn particular humans from the human pools (on foot) through it. A pool
// hands a human out with every behaviour off: the people it places on foot around the player are sent
// walking, and a quest's human walks exactly when the quest asks for it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/ai/pools/EnemyType.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class EnemyPooler;
class Resetor;
class SettingsSaveEntity;
class VehiclePrefabsScriptableObject;

class HumanSpawner : public engine::MonoBehaviour {
public:
    static constexpr int MaxSamplingCount = 8;
    static constexpr float CheckInterval = 0.4f;
    static constexpr float HumanCountInterval = 2.3f;
    // Below this roll of 0..100 the next human is a policeman.
    static constexpr float PoliceProbability = 17.0f;
    // A point with anything tagged "Enemy" or "Vehicle" this near is not free.
    static constexpr float ClearRadius = 10.0f;

    // Picks one of the live humans when a forced spawn finds the pool empty.
    using Selector = std::function<Resetor*(const std::vector<Resetor*>&)>;

    int maxHumanCount = 10;
    int maxDistance = 0;  // metres

    void Awake() override;
    void Start() override;
    void Update() override;

    // A reset human of the type at the position (identity rotation), popped from its pool; with force and
    // an empty pool, one of the live humans of the type moved there (chosen by the selector, else at
    // random). It walks about when `isWalking`, else it stands. Nothing when there is none.
    Resetor* Spawn(EnemyType type, const engine::Vector3& position, bool isWalking, bool force,
                   const Selector& selector = {});
    // Takes the human out of any vehicle it drives, resets it and puts it back into its pool.
    void Despawn(engine::GameObject* human);
    // Pops a human of the type and places it, walking about on foot or seated on a new street vehicle of
    // the first kind set; nothing when the pool is empty or the kind's template list is.
    Resetor* Spawn_Internal(EnemyType type, const engine::Vector3& position, bool isCyclist, bool isGyroboard,
                            bool isSkateboard);
    // Every vehicle the human drives: its passenger back to the pools and the vehicle destroyed.
    void CleanRunningVehicle(engine::GameObject* human);
    int HumanCount() const { return humanCount; }

    // Up to eight random points within maxDistance + maxDistanceExtra of the player, projected onto the
    // navigation mesh with the area mask; the first that passes is written to `position`. With
    // `useMinimalDistance` a point nearer than 0.7 of that radius fails; unless `skipCollisionTest` a
    // point with an enemy or vehicle collider within 10 m fails. False (and the zero vector) when all
    // fail or there is no player. The origin is accepted and does not move the search.
    bool TryFindPosition(engine::Vector3& position, const engine::GameObject* origin, int layerMask,
                         float maxDistanceExtra, bool useMinimalDistance, bool skipCollisionTest);

    static void Describe(engine::TypeBuilder<HumanSpawner>& t);

private:
    void Init();
    void TrySpawnAroundPlayer();
    int CountHumans() const;
    EnemyPooler* Pooler();
    static void Place(Resetor* human, const engine::Vector3& position);
    // Switches the human's free walk on or off.
    static void SetWalking(Resetor* human, bool walking);

    // Runtime state
    engine::Ref<EnemyPooler> enemyPooler;
    engine::Ref<engine::Transform> playerTransform;
    SettingsSaveEntity* settingsSave = nullptr;
    bool initialized = false;
    engine::Ref<VehiclePrefabsScriptableObject> vehiclePrefabs;
    DurationTimer checkTimer;
    DurationTimer humanCountTimer;
    int humanCount = 0;
};

}  // namespace game
