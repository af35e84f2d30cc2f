// ChainDamage: a chain of links from the carrier to the nearer and nearer targets in a cone ahead of it.
#pragma once

#include "engine/core/GameObject.h"
#include "game/player/projectiles/DamageBase.h"

namespace game {

class ChainDamage : public DamageBase {
public:
    engine::Ref<engine::GameObject> ChainObject;
    int NumberChain = 5;
    int Distance = 100;
    // The least cosine between the forward direction and a target.
    float Direction = 0.5f;

    void Start() override;

    static void Describe(engine::TypeBuilder<ChainDamage>& t);
};

}  // namespace game
