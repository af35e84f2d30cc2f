// PlayerExplosion: swaps the intact body for the burned one; animation and button events call Explode.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/player/exotic/IExplosion.h"

namespace game {

class PlayerExplosion : public engine::MonoBehaviour, public IExplosion {
public:
    engine::Ref<engine::GameObject> notBurnedGO;
    engine::Ref<engine::GameObject> burnedGO;

    void Explode() override;

    static void Describe(engine::TypeBuilder<PlayerExplosion>& t);
};

}  // namespace game
