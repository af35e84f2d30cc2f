// ObjectiveKillTarget: the player must kill a person spawned on the navigation mesh at the objective. The
// map's arrow follows the target; it gets no mark of its own.
#pragma once

#include "game/ai/pools/EnemyType.h"
#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class DestroyGameObject;
class Health;
class HumanSpawner;

class ObjectiveKillTarget : public GameplayObjective {
public:
    static constexpr float NavMeshSearchDistance = 5.0f;

    EnemyType enemyType = EnemyType::Civil;
    bool isLaserImmunity = false;
    bool isWalking = false;

    ObjectiveKillTarget() = default;
    ObjectiveKillTarget(const ObjectiveKillTarget& other)
        : GameplayObjective(other),
          enemyType(other.enemyType),
          isLaserImmunity(other.isLaserImmunity),
          isWalking(other.isWalking) {}

    Health* Target() const { return target.get(); }

    static void Describe(engine::TypeBuilder<ObjectiveKillTarget>& t);

protected:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate(float deltaTime) override;
    engine::Vector3 GetNavigationPosition() const override;

private:
    // Runtime state
    engine::Ref<Health> target;
    engine::Ref<DestroyGameObject> targetDestroyer;
    engine::Ref<HumanSpawner> spawner;
};

}  // namespace game
