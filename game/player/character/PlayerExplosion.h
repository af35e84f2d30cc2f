// PlayerExplosion: swaps the intact body for the burned one; animation and button events call Explode.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class PlayerExplosion : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> notBurnedGO;
    engine::Ref<engine::GameObject> burnedGO;

    void Explode();

    static void Describe(engine::TypeBuilder<PlayerExplosion>& t);
};

}  // namespace game
