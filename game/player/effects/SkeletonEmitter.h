// SkeletonEmitter: on NPC humans. When the person dies by laser, fire, acid or electricity, or is dead
// while burning, the body is replaced one second later by a skeleton from the pool, posed like the body
// (plain, burned, green for acid or electrified), and the person goes back to the human pool. A burning
// body's fire stays with it and moves to the skeleton.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/IResetable.h"
#include "game/player/effects/SkeletonMappingScriptableObject.h"

namespace game {

class EnemyPooler;
class Health;
class HumanFireManager;
class Resetor;
class SmartPooler;

class SkeletonEmitter : public engine::MonoBehaviour, public IResetable {
public:
    engine::Ref<engine::GameObject> mappingSkeleton;
    engine::Ref<SkeletonMappingScriptableObject> mapping;
    engine::Ref<engine::Transform> fireParent;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Burned or green, one second from now.
    void StartEmitProccess(bool isAcid);
    // The skeleton for the damage type one second from now; the fire of the type sits on the body meanwhile.
    void StartEmitProccess(int damageType);
    void Emit();
    void ResetStates() override;

    static void Describe(engine::TypeBuilder<SkeletonEmitter>& t);

private:
    void OnDie();
    void FindPools();
    engine::GameObject* SkeletonTemplate() const;
    void PoseLikeBody(engine::GameObject* skeleton);

    // Runtime state
    engine::Ref<engine::Animator> animator;
    engine::Ref<Resetor> resetor;
    engine::Ref<Health> health;
    engine::Ref<HumanFireManager> fireManager;
    engine::Ref<SmartPooler> smartPooler;
    engine::Ref<EnemyPooler> enemyPooler;
    DurationTimer emitTimer;
    engine::Ref<engine::Transform> fire;
    int emitDamageType = 0;
    bool poolsSearched = false;
};

}  // namespace game
