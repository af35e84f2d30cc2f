// laser: the damage trigger of a laser beam. Everything staying in it is burnt each physics step: the
// player (only by an enemy's beam), enemies, redirected hit zones, lamps and vehicles.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class BreakableItemInstantiate;

class laser : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnTriggerStay(engine::Collider* other) override;

    bool IsEnemyOwner() const { return isEnemyOwner; }

    static void Describe(engine::TypeBuilder<laser>& t);

private:
    // Runtime state
    bool isEnemyOwner = true;
    engine::Ref<BreakableItemInstantiate> BreableItem;
};

}  // namespace game
